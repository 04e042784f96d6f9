/*
 * Gives the scenario tests their sign-in and balance helpers and a sandbox server that can be
 * replaced mid-test; the constructor starts the server first, then takes its client settings, then
 * signs in the guest.
 */
#include "tests/scenarios/backend/BackendTest.h"

namespace vorlix::dorrix {

Player SdkTest::SignIn(std::initializer_list<CredentialModel> credentials) {
  const auto answer = Get(DorrixUsersClient(context).postUsersAuthenticate, UserModel{.credentials = credentials});
  return {answer._id.value(), answer.sessionToken.value()};
}

BalanceAddress SdkTest::AddressOf(const Player& player, const std::string& type) const {
  return {"dorrix", environment.appId, "user", player.Id, type};
}

DorrixResult<BalanceV1AdjustmentResponseModel> SdkTest::Adjust(const Player& player, double chips,
                                                               const std::string& uuid) {
  return Ask(DorrixBalanceClient(context).postAdjustment,
             BalanceV1AdjustmentRequestModel{.value = chips, .clientUUID = uuid}, AddressOf(player), player.Token);
}

BackendTest::BackendTest() {
  Restart();
  Use(server->ClientSettings());
  me = SignInAsGuest("my-device");
}

void BackendTest::Restart() {
  // The network must let go of the old server first, since emplace destroys it before building its
  // successor.
  listening.Cancel();
  server.emplace(sandboxOptions, loop);
  listening = network.Listen(server->Authority(), *server);
}

}  // namespace vorlix::dorrix
