/*
 * Deals scratch cards whose outcome is fixed and stored before the player sees them. Next returns
 * the player's unclaimed card, or takes a ticket and has Deal draw a new one; Claim marks the card
 * and credits its chips. The stored JSON is the very answer the client got, so a repeated request
 * shows the same card.
 */
#include "sandbox/backend/internal/services/ScratcherService.h"

namespace vorlix::sandbox::backend {
namespace {

/// The card's eighth field shows the multiplier.
constexpr std::size_t AmountsOnACard = 7;

}  // namespace

ScratcherService::Chance ScratcherService::Chance::Read(const Field& field) {
  // The limit on weights leaves room for Draw's sum in an int: 2147 chances of the greatest weight
  // still fit.
  return {field["value"].Int(1, Field::MaxInt32), static_cast<int>(field["weight"].Int(1, 1'000'000))};
}

ScratcherService::ScratcherService(const Field& seed, Database& database, Wallets& wallets, IRandom& random)
    : _winPercent(seed["winPercent"].Int(0, 100)),
      _prizes(seed["prizes"].Each(Chance::Read, AmountsOnACard)),
      _multipliers(seed["multipliers"].Each(Chance::Read, 1)),
      _database(database),
      _wallets(wallets),
      _random(random) {
  // Equal neighbours are refused too, not only falling ones. Print leaves out the prize by its
  // value and expects the other amounts to differ from each other.
  if (std::ranges::adjacent_find(_prizes, std::greater_equal(), &Chance::Value) != _prizes.end()) {
    seed["prizes"].MustBe("in rising order");
  }
  _database.Define(R"(CREATE TABLE IF NOT EXISTS scratch_cards (
                        id TEXT PRIMARY KEY,
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        card TEXT NOT NULL,
                        claimed INTEGER NOT NULL DEFAULT 0))");
}

std::vector<Route> ScratcherService::Routes() {
  return {
      {"GET", "/bonus/v1/scratcher/next", Mode::User, NoBody, std::bind_front(&ScratcherService::Next, this)},
      {"POST", "/bonus/v1/scratcher/claim/{id}", Mode::User, 4_KiB, std::bind_front(&ScratcherService::Claim, this)},
  };
}

Json ScratcherService::Next(const ApiCall& call) {
  // Unclaimed cards sort first, so this one row answers two questions: whether a card is still
  // open, and, when there is no row, that the player has never had one.
  const auto dealt = _database.First(
      "SELECT card, claimed FROM scratch_cards WHERE user_id = ? ORDER BY claimed LIMIT 1", {call.UserId});
  if (dealt && !dealt->Int(1)) return Json::parse(dealt->Text(0));

  const Funds ticket{Scratcher, 1};
  if (!_wallets.Covers(call.UserId, ticket)) {
    throw Refusal(Status::NotFound, ErrorCode::NoScratcherLeft, "No scratcher is left");
  }
  // The ticket is taken only here, after the check for an open card, so asking again before
  // claiming costs nothing.
  _wallets.Debit(call.UserId, ticket);
  // The first card is the one that every new player is given.
  Json card = Deal(/*isFree=*/!dealt);
  _database.Run("INSERT INTO scratch_cards (id, user_id, card) VALUES (?, ?, ?)",
                {card["_id"].get<std::string>(), call.UserId, card.dump()});
  return card;
}

Json ScratcherService::Claim(const ApiCall& call) {
  const std::string& id = call.Path.at("id");
  const auto dealt = _database.First("SELECT card FROM scratch_cards WHERE id = ? AND user_id = ?", {id, call.UserId});
  if (!dealt) throw Refusal(Status::NotFound, "There is no such scratcher");

  Json card = Json::parse(dealt->Text(0));
  // The condition on "claimed" lets only one claim change the row. A later claim gets the same
  // card back but no second credit.
  const bool isFirstClaim = _database.Run("UPDATE scratch_cards SET claimed = 1 WHERE id = ? AND NOT claimed", {id});
  // A losing card carries a reward amount as well, so isWin has to be checked.
  if (isFirstClaim && card["isWin"]) _wallets.Credit(call.UserId, {Chip, card["reward"]["reward"]});
  return card;
}

Json ScratcherService::Deal(bool isFree) {
  // The range excludes its upper end: the draw is 0 to 99, so 0 percent never wins and 100 percent
  // always does.
  const bool wins = _random.Range(0, 100) < _winPercent;
  // A losing card needs a prize too: it is the amount that Print shows twice.
  const std::int64_t prize = Draw(_prizes);
  const std::int64_t multiplier = Draw(_multipliers);
  return {{"_id", NewId(_random)},
          {"isWin", wins},
          {"reward", {{"reward", prize * multiplier}, {"rewardType", Chip}}},
          {"metadata", {{"free", isFree}}},
          {"multiplier", multiplier},
          {"values", Print(prize, wins)}};
}

std::int64_t ScratcherService::Draw(const std::vector<Chance>& chances) {
  int total = 0;
  for (const Chance& chance : chances) total += chance.Weight;
  int left = _random.Range(0, total);
  // With weights 5, 3 and 2, a draw of 6 falls to 1 and then to -2, which picks the second chance.
  // The draw is below the total, so some chance is always found.
  return std::ranges::find_if(chances, [&](const Chance& chance) { return (left -= chance.Weight) < 0; })->Value;
}

std::vector<std::int64_t> ScratcherService::Print(std::int64_t prize, bool wins) {
  std::vector<std::int64_t> amounts;
  for (const Chance& other : _prizes) {
    if (other.Value != prize) amounts.push_back(other.Value);
  }
  // This shuffle decides which of the other amounts survive the cut below. With seven prizes, a
  // winning card has 3 + 6 = 9 amounts and loses two of the others; the prize stands in front and
  // is never cut. The second shuffle then hides where it stands.
  _random.Shuffle(amounts);
  amounts.insert(amounts.begin(), wins ? 3 : 2, prize);
  amounts.resize(AmountsOnACard);
  _random.Shuffle(amounts);
  return amounts;
}

}  // namespace vorlix::sandbox::backend
