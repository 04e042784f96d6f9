// Correctly signed requests to the sandbox's backend: whatever they hold, each gets a JSON answer and none a fault.
// An input is "METHOD PATH", a line feed and the body; "$USER" stands for the id of the player who sends it.
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "sandbox/backend/Backend.h"

using namespace vorlix;

namespace {

/// The secret of every mode, so that one signature fits every route.
constexpr const char* Secret = "secret";

/// The backend takes only a signature dated near its own clock, in the local time as the game writes it.
std::string SignedDate(const IClock& clock) {
  return fmt::format("{:%d/%m/%Y-%H.%M.%S}",
                     std::chrono::floor<std::chrono::seconds>(clock.UtcNow() + clock.UtcOffset()));
}

Json Send(sandbox::Backend& backend, const IClock& clock, std::string_view input, std::string_view token) {
  const std::string_view line = input.substr(0, input.find('\n'));
  const std::string method(line.substr(0, line.find(' ')));
  const std::string target(line.substr(std::min(line.size(), method.size() + 1)));
  const std::string body(input.substr(std::min(input.size(), line.size() + 1)));

  const std::string content = body.empty() ? "" : crypto::ToHex(crypto::Md5(body)) + "\n\n";
  const std::string date = SignedDate(clock);
  const std::string signedText = fmt::format("{}\n{}{}\n{}", method, content, target.substr(0, target.find('?')), date);
  const std::string header = fmt::format("ORLUND1-HMAC-SHA256 Credentials:app|session|{}|{} Signature:{}", token, date,
                                         crypto::ToHex(crypto::HmacSha256(Secret, signedText)));
  return Json::parse(backend.Handle({method, "/stage" + target, {{"Authorization", header}}, body}).Body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const SteppedClock clock;
  static sandbox::Backend& backend = []() -> sandbox::Backend& {
    static sandbox::Backend made({.StoreFile = ":memory:",
                                  .SeedFolder = SharedContentFolder() / "sandbox",
                                  .Keys = {"stage", "app", Secret, Secret, Secret},
                                  // So that each input may reach every route, and the player can be deleted after it.
                                  .TestersPrivileges = true,
                                  // Repeatable, so that a failing input fails again.
                                  .Seed = 0},
                                 clock);
    // Every input signs a new guest in, all from the one machine that the fuzzer is.
    made.BackDoor().BoundNewAccounts(false);
    return made;
  }();

  const Json player = Send(backend, clock,
                           "POST /users/authenticate\n"
                           R"({"credentials":[{"type":"silent","silentId":"device"}]})",
                           "");
  const std::string userId = player.at("_id");
  const std::string input = text::ReplaceAll({reinterpret_cast<const char*>(data), size}, "$USER", userId);
  Send(backend, clock, input, player.at("sessionToken").get<std::string>());
  // The match server must be able to read whatever the request has made of the profile.
  backend.Accounts().FindProfile(userId);
  Send(backend, clock, "DELETE /users/delete/" + userId, "");
  return 0;
}
