// The backend's SQLite store. Statements are literals and values are bound, so no input ever becomes SQL.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vorlix::sandbox::backend {

/// Can only be made of a text that is known when the program is compiled.
struct Sql {
  consteval Sql(const char* text) : Text(text) {}
  const char* Text;
};

using SqlValues = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

struct Row {
  std::vector<std::variant<std::int64_t, std::string>> Columns;

  std::int64_t Int(std::size_t column) const { return std::get<std::int64_t>(Columns.at(column)); }
  const std::string& Text(std::size_t column) const { return std::get<std::string>(Columns.at(column)); }
};

/// Every failure throws.
class Database {
public:
  /// Keeps the file to itself for as long as it lives.
  explicit Database(const std::filesystem::path& file);

  /// Runs a script of several statements that take no values.
  void Define(Sql script);
  /// Whether the statement changed any row.
  bool Run(Sql sql, SqlValues values = {});
  std::vector<Row> Select(Sql sql, SqlValues values = {});
  std::optional<Row> First(Sql sql, SqlValues values = {});

  /// How many transactions have begun to change the store: one that only read, or was undone before it wrote, is not
  /// counted.
  std::uint64_t WritingTransactions() const { return _writingTransactions; }
  /// How many rows statements have stepped over while reading whole tables: what a request does each time should find
  /// its rows through an index, so that its cost does not grow with the store.
  std::uint64_t FullScanSteps() const { return _fullScanSteps; }

private:
  friend class Transaction;

  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepared(Sql sql);
  void Check(int result) const;

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, Closer> _connection;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> _statements;
  /// A transaction has been asked for and begins before the first statement that writes.
  bool _beginsAtWrite = false;
  std::uint64_t _writingTransactions = 0;
  std::uint64_t _fullScanSteps = 0;
};

/// Undoes everything since its construction, unless it was committed. The store's transaction begins at the first
/// statement that writes, so that a request that only reads, or is refused before it writes, costs the store no
/// transaction: one thread holds the store alone, so what was read before is still what it holds.
class Transaction {
public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

private:
  Database& _database;
};

}  // namespace vorlix::sandbox::backend
