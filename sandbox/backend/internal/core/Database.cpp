/*
 * Runs SQL on one SQLite connection, with prepared statements kept for reuse and failures turned
 * into exceptions. `Run` and `First` both go through `Select`, which binds the values, steps the
 * statement to its end and copies the rows out. A `Transaction` only sets a flag; `Select` sends
 * BEGIN before the first statement that writes. `Commit` ends it, and the destructor rolls back
 * what was not committed.
 */
#include "sandbox/backend/internal/core/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/runtime/Console.h"
#include "platform/runtime/ScopeExit.h"

namespace vorlix::sandbox::backend {
namespace {

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
  return sqlite3_bind_int64(statement, index, number);
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must live until
// `Select` clears the bindings.
int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may point nowhere, which would bind NULL.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Row CurrentRow(sqlite3_stmt* statement) {
  Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
      // SQLite may reuse this memory at the next step, so the text is copied, by length, into the
      // row.
      const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.Columns.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
    } else {
      // Whatever is not text is read as an integer, so a NULL gives 0.
      row.Columns.emplace_back(sqlite3_column_int64(statement, column));
    }
  }
  return row;
}

/// The store holds every player's balances and what signs them in, so it is the owner's alone: made so, or narrowed
/// when it was left wider. SQLite gives its journal and WAL the mode of the store.
void KeepToOwner(const std::filesystem::path& file) {
  if (file == ":memory:") return;
  // Creates the file before SQLite does, so that a new store has the narrow mode from the start.
  // The mode has no effect on an existing file; the loop below narrows that.
  if (const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0) ::close(made);
  for (const char* const suffix : {"", "-journal", "-wal", "-shm"}) {
    const std::string kept = file.string() + suffix;
    if (!std::filesystem::exists(kept)) continue;
    // A file system without modes may take the change and keep none of it, so the outcome is read back.
    const int narrowed = ::chmod(kept.c_str(), S_IRUSR | S_IWUSR);
    // Saved now, because the `stat` below may overwrite `errno`.
    const int cause = errno;
    struct stat status {};
    if (narrowed == 0 && ::stat(kept.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) continue;
    Console::LogWarning(
        fmt::format("Database - {} cannot be made readable by its owner alone ({}): other users of this "
                    "machine may read every player's balances and sign-ins",
                    kept, narrowed == 0 ? "its file system keeps no modes" : std::strerror(cause)));
  }
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
  // SQLite will not close a connection that still has prepared statements, so those must be
  // finalized first.
  sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) : _file(file) {
  KeepToOwner(file);
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(file.c_str(), &connection);
  // SQLite usually gives a handle even when opening fails. Owning it before the check lets `Check`
  // read its message and still has it closed.
  _connection.reset(connection);
  Check(opened);
  // A commit reaches the operating system at once, which is all that outlasting a kill takes. Waiting for the disk as
  // well would stall the frames of the game that embeds the sandbox.
  Define(R"(PRAGMA locking_mode = EXCLUSIVE;
            PRAGMA journal_mode = WAL;
            PRAGMA synchronous = NORMAL;
            PRAGMA foreign_keys = ON)");
}

// Runs a whole script without values. It does not trigger the delayed BEGIN, so a script run
// before a transaction's first write is not part of it.
void Database::Define(Sql script) {
  Check(sqlite3_exec(_connection.get(), script.Text, nullptr, nullptr, nullptr));
}

bool Database::Run(Sql sql, SqlValues values) {
  Select(sql, values);
  // Meaningful for statements that write: one that only reads leaves the count of an earlier write
  // standing.
  return sqlite3_changes(_connection.get()) > 0;
}

std::vector<Row> Database::Select(Sql sql, SqlValues values) {
  sqlite3_stmt* const statement = Prepared(sql);
  // Also runs when a step throws, so the kept statement is always ready for its next use.
  const ScopeExit reset([this, statement] {
    _fullScanSteps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  });
  for (int index = 1; const auto& value : values) {
    Check(std::visit([&](auto plain) { return Bind(statement, index++, plain); }, value));
  }
  // Reads before the first write run outside the transaction. In `Accounts::BuyIn`, `Debit` reads
  // the balance first, and its INSERT then brings the BEGIN.
  if (_beginsAtWrite && !sqlite3_stmt_readonly(statement)) {
    Check(sqlite3_exec(_connection.get(), "BEGIN", nullptr, nullptr, nullptr));
    _beginsAtWrite = false;
    ++_writingTransactions;
  }

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(CurrentRow(statement));
  Check(result);
  return rows;
}

// Still runs the statement to its end and loads all its rows, so a DELETE with RETURNING is
// complete.
std::optional<Row> Database::First(Sql sql, SqlValues values) {
  std::vector<Row> rows = Select(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

sqlite3_stmt* Database::Prepared(Sql sql) {
  // If preparing fails, the entry stays empty and the next call tries again.
  auto& kept = _statements[sql.Text];
  if (!kept) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.Text, -1, &statement, nullptr));
    kept.reset(statement);
  }
  return kept.get();
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const char* const reason = result == SQLITE_BUSY ? "another sandbox is using it" : sqlite3_errmsg(_connection.get());
  throw std::runtime_error(fmt::format("Cannot use the store {}: {}", _file.string(), reason));
}

Transaction::Transaction(Database& database) : _database(database) {
  // Both tests are needed: autocommit is off only once something was written, and the flag covers
  // a transaction that has written nothing yet.
  if (!sqlite3_get_autocommit(_database._connection.get()) || _database._beginsAtWrite) {
    throw std::logic_error("A transaction of the store began inside another");
  }
  _database._beginsAtWrite = true;
}

Transaction::~Transaction() {
  _database._beginsAtWrite = false;
  sqlite3* const connection = _database._connection.get();
  // After a successful commit, or when nothing was written, autocommit is on and there is nothing
  // to undo.
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  _database._beginsAtWrite = false;
  // Should COMMIT fail, this throws and the destructor rolls back whatever is still open.
  if (!sqlite3_get_autocommit(_database._connection.get()))
    _database.Check(sqlite3_exec(_database._connection.get(), "COMMIT", nullptr, nullptr, nullptr));
}

}  // namespace vorlix::sandbox::backend
