// Keeps the open tables: finds players one, passes their messages on, and closes what is deserted.
#pragma once

#include "sandbox/match/internal/Table.h"

namespace vorlix::sandbox::match {

/// A request that cannot be met throws a `Refusal`.
class Lobby final : public ITablesBackDoor {
public:
  Lobby(const MatchSettings& settings, FrameLoop& loop, IAccounts& accounts);

  JsonObject CallProcedure(const Connection& caller, std::string_view id, std::string_view payload);
  void Join(const std::shared_ptr<Connection>& player, const std::string& matchId, const std::string& lastBroadcastId,
            const Action& answer);
  void Deliver(const Connection& from, const std::string& matchId, Op op, const Input& payload);
  void Drop(const Connection& connection);
  void AnnounceClosing() const;

  std::vector<TableTruth> Tables() const override;
  void RigNextDeal(holdem::RiggedCards cards) override { _house.NextDeal = std::move(cards); }
  void SetStack(const std::string& matchId, int seat, Chips stack) override;
  void SteerBots(BotMind mind) override { _house.BotMind = std::move(mind); }
  void Say(const std::string& matchId, int seat, const std::string& message) override;

private:
  JsonObject FindSeat(const Connection& player, const Input& request, bool tournament);
  JsonObject ListMatches(std::string_view query) const;
  Table& RingTableFor(const Connection& player, const SeatRequest& request);
  Table& SitAndGoFor(const Connection& player, const SeatRequest& request);
  template <class Kind, class Config>
  Table& TableFor(const Connection& player, const Config& config, const SeatRequest& request);

  Table* FindTable(const std::function<bool(Table&)>& condition) const;
  Table* TableWithId(std::string_view matchId) const;
  Table& RequireTable(std::string_view matchId) const;
  void ReleaseSeats(const Connection& player, const Table* except = nullptr);
  void CloseDesertedTables();
  enum class Room { Made, BudgetFull, ShareFull };
  /// Keeps the tables that bots fill within their budget and the machine's share before one opens for the player;
  /// closes nothing unless a table may open.
  Room MakeRoomForBotTable(const Connection& player);
  /// Where a bot's seat goes to the player when no table may open for them, if anywhere.
  template <class Kind>
  Table* StrangersTableFor(const Connection& player, const std::string& formatId) const;
  void Close(Table& table);

  House _house;
  std::vector<std::unique_ptr<Table>> _tables;
  Subscription _ticks;
};

}  // namespace vorlix::sandbox::match
