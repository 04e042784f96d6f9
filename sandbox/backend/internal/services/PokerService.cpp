#include "sandbox/backend/internal/services/PokerService.h"

namespace vorlix::sandbox::backend {
namespace {

/// A client may raise these; all other statistics come from the match server.
constexpr std::array ReportedMaxima{"highestChipBalance", "largestPotWon"};

int ReadSeconds(const Field& field) {
  return static_cast<int>(field.Int(1, 3600));
}

Field SpeedOf(const Field& table, const Field& seed) {
  Field speed = seed["speeds"][table["speed"].Text()];
  if (!speed.Exists()) table["speed"].MustBe("one of the speeds");
  return speed;
}

TableFormat ReadFormat(const Field& table, const Field& seed) {
  return {.Id = table["id"].Text(),
          .Players = static_cast<int>(table["players"].Int(2, 9)),
          .SpeedMode = table["speed"].Text(),
          .BettingStructure = "NoLimit",
          .TurnTimeout = ReadSeconds(SpeedOf(table, seed)["turnSeconds"])};
}

RingConfig ReadRing(const Field& seed, const Field& table) {
  RingConfig config{.Format = ReadFormat(table, seed), .BigBlind = table["bigBlind"].Int(2)};
  config.BuyInMin = table["buyInMin"].Int(config.BigBlind);
  config.BuyInMax = table["buyInMax"].Int(config.BuyInMin);
  return config;
}

BlindLevel ReadLevel(const Field& level) {
  const std::int64_t smallBlind = level["small"].Int(1, Field::MaxInt32);
  return {smallBlind, level["big"].Int(smallBlind, Field::MaxInt32), level["ante"].Int(0, Field::MaxInt32)};
}

SitAndGoConfig ReadSitAndGo(const Field& seed, const Field& table) {
  const Field rules = seed["sitAndGoRules"];
  return {.Format = ReadFormat(table, seed),
          .BuyIn = table["buyIn"].Int(0, Field::MaxInt32),
          .InitialChips = rules["initialChips"].Int(1, Field::MaxInt32),
          .TimeToNextLevel = ReadSeconds(SpeedOf(table, seed)["levelSeconds"]),
          .TimeExtension = ReadSeconds(rules["timeBankSeconds"]),
          .Levels = rules["levels"].Each(ReadLevel, 1),
          .Prizes = table["prizes"].Each([](const Field& prize) { return prize.Int(); }, 1)};
}

Json Describe(const TableFormat& format, std::string_view mode, std::int64_t bigBlind) {
  return {{"_id", format.Id},
          {"name", format.Id},
          {"players", format.Players},
          {"speedMode", format.SpeedMode},
          {"speedValues", {{"turnTimeout", format.TurnTimeout}}},
          {"bigBlind", bigBlind},
          {"pokerMode", mode},
          {"bettingStructure", format.BettingStructure},
          {"enable", true}};
}

Json Describe(const RingConfig& config) {
  Json table = Describe(config.Format, "ring", config.BigBlind);
  table["buyin"] = {{"min", config.BuyInMin}, {"max", config.BuyInMax}};
  return table;
}

Json Describe(const SitAndGoConfig& config) {
  Json table = Describe(config.Format, "sitAndGo", config.Levels.front().BigBlind);
  table["buyin"] = config.BuyIn;
  table["timeToNextLevel"] = config.TimeToNextLevel;
  table["timeExtension"] = config.TimeExtension;
  table["initialChips"] = config.InitialChips;
  for (int position = 1; const std::int64_t prize : config.Prizes) {
    table["prizes"].push_back({{"position", position++}, {"value", prize}});
  }
  for (int number = 1; const auto& [smallBlind, bigBlind, ante] : config.Levels) {
    table["blinds"].push_back(
        {{"smallBlind", smallBlind}, {"bigBlind", bigBlind}, {"ante", ante}, {"level", number++}});
  }
  return table;
}

Json List(const auto& configs) {
  Json tables = Json::array();
  for (const auto& config : configs) tables.push_back(Describe(config));
  return PageOf(std::move(tables));
}

}  // namespace

PokerService::PokerService(const Field& seed, Profiles& profiles)
    : _ring(seed["ring"].UniqueBy("id").Each(std::bind_front(ReadRing, seed))),
      _sitAndGo(seed["sitAndGo"].UniqueBy("id").Each(std::bind_front(ReadSitAndGo, seed))),
      _profiles(profiles) {}

std::vector<Route> PokerService::Routes() {
  return {
      {"GET", "/poker/v1/getconfigavailable/search", Mode::User, NoBody, [this](auto&) { return List(_ring); }},
      {"GET", "/poker/v1/sitandgo/configuration/available/search", Mode::User, NoBody,
       [this](auto&) { return List(_sitAndGo); }},
      {"POST", "/poker/v1/statistics/update", Mode::User, 16_KiB, std::bind_front(&PokerService::UpdateStats, this)},
  };
}

Json PokerService::UpdateStats(const ApiCall& call) {
  Json stats = _profiles.Get(call.UserId).at("stats");
  for (const Field& report : call.Body()["users"].Items()) {
    call.RequireOwn(report["userId"].Text());
    for (const char* const key : ReportedMaxima) {
      if (report[key].Exists()) stats[key] = std::max(stats[key].get<std::int64_t>(), report[key].Int());
    }
  }
  _profiles.Merge(call.UserId, {{"stats", stats}});
  stats["userId"] = call.UserId;
  return {{"users", Json::array({stats})}};
}

}  // namespace vorlix::sandbox::backend
