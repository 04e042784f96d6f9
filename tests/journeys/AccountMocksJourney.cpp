// The account stand-ins, against the real sandbox.
#include "debug/mocks/AccountMocks.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/DorrixUtil.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

const Fault ServerError{Fault::Kind::Answer, {.Status = 500, .Body = R"({"code":1,"message":"Out of order"})"}};

TEST_F(GameTest, TheAuthenticationStandInLogsAGuestInAndReportsAFailureAsOne) {
  ReachDashboard();
  Container& container = game->Scenes().Current()->Services();
  const auto authentication = container.Create<AuthenticationServiceMock>();
  UserModelMock user;
  EXPECT_FALSE(authentication->CurrentSession().IsValid());

  bool succeeded = false;
  authentication->LoginAsGuestAsync(user, [&](const NetworkSession&) { succeeded = true; }, {});
  WaitUntil("the stand-in's login", [&] { return succeeded; });
  EXPECT_FALSE(authentication->CurrentSession().SessionToken().empty());
  EXPECT_TRUE(user.User().Id().empty()) << "the caller's user is not touched";

  FailRequests("/users/authenticate", ServerError);
  // Zero stands for "no answer yet": the wait below ends as soon as the failure callback stores a
  // code other than 0.
  int failedCode = 0;
  authentication->LoginAsGuestAsync(
      user, [](const NetworkSession&) { ADD_FAILURE() << "a failure is no success"; },
      [&](int code, const std::string&) { failedCode = code; });
  WaitUntil("the stand-in's failure", [&] { return failedCode != 0; });
  EXPECT_EQ(failedCode, 1);
  EXPECT_THROW(authentication->Logout(false, {}), std::logic_error);
}

}  // namespace
}  // namespace vorlix
