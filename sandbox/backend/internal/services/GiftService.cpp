#include "sandbox/backend/internal/services/GiftService.h"

#include "platform/runtime/Text.h"

namespace vorlix::sandbox::backend {

GiftService::Gift GiftService::Gift::Read(const Field& field) {
  return {text::ToUpper(field["code"].Text()), Funds::Read(field["reward"])};
}

GiftService::GiftService(const Field& seed, Database& database, Wallets& wallets)
    : _gifts(seed.UniqueBy("code").Each(Gift::Read)), _database(database), _wallets(wallets) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS redeemed_gifts (
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        code TEXT NOT NULL,
                        PRIMARY KEY (user_id, code)))");
}

std::vector<Route> GiftService::Routes() {
  return {{"GET", "/gift/v1/claim/{code}", Mode::User, NoBody, std::bind_front(&GiftService::Claim, this)}};
}

Json GiftService::Claim(const ApiCall& call) {
  const Gift& gift = Require(_gifts, &Gift::Code, text::ToUpper(call.Path.at("code")), "gift code");
  if (!_database.Run("INSERT OR IGNORE INTO redeemed_gifts VALUES (?, ?)", {call.UserId, gift.Code})) {
    throw Refusal(Status::Conflict, "This gift code has already been redeemed");
  }
  _wallets.Credit(call.UserId, gift.Reward);
  return {{"key", gift.Code}, {"reward", gift.Reward.ToJson()}};
}

}  // namespace vorlix::sandbox::backend
