/*
 * Feeds hand-made results through DORRIXTools and checks which branch and which events each one
 * sets off, and in what order. Every callback adds a word to one shared story, so a single string
 * comparison covers order as well as occurrence. The fixture stands in for the game on a bad
 * network: it holds the failure it is handed and lets it go after three seconds of loop time, so
 * those tests must run the loop to see it.
 */
#include "dorrix/balance/DorrixBalanceClient.h"
#include "dorrix/core/tests/ScriptedBackend.h"
#include "ostrel/backend/DORRIXTools.h"

namespace vorlix {
namespace {

using dorrix::DorrixBaseResult;

class DORRIXToolsTest : public PlatformTest {
protected:
  DORRIXToolsTest() {
    _subscriptions += tools.AutoLogout.Subscribe(Note("logout"));
    _subscriptions += tools.GoodNetworkConnection.Subscribe(Note("good"));
    _subscriptions += tools.BadNetworkConnection.Subscribe([this](Action fail) {
      Note("bad")();
      _subscriptions += loop.After(3s, std::move(fail));
    });
  }

  Action Note(std::string word) {
    return [this, word] { _story += _story.empty() ? word : ' ' + word; };
  }
  // Empties the story as it is read, so each table case and each later check starts afresh.
  std::string Story() { return std::exchange(_story, {}); }

  DORRIXTools tools;

private:
  std::string _story;
  Subscriptions _subscriptions;
};

// The error code counts whatever the failing status, as 500 with 200009 logs out, but a 200 that
// carries 200010 is still a success. The last case ends at "bad" because the loop is not run and
// the held failure stays pending.
TEST_F(DORRIXToolsTest, TheStatusAndTheErrorCodePickTheBranch) {
  const struct {
    int status;
    std::string body;
    bool allowAutoLogout;
    std::string story;
  } cases[] = {
      {200, R"({"code":200010})", true, "good success"},
      {201, "", true, "good success"},
      {204, "", true, "good success"},
      {202, "", true, "failure"},
      {401, R"({"code":200010})", true, "logout"},
      {500, R"({"code":200009})", true, "logout"},
      {401, R"({"code":200010})", false, "failure"},
      {401, R"({"code":200011})", true, "failure"},
      {401, "[200010]", true, "failure"},
      {0, "", true, "bad"},
  };
  for (const auto& [status, body, allowAutoLogout, story] : cases) {
    tools.ProcessResult(DorrixBaseResult{{status, body}}, Note("success"), Note("failure"), allowAutoLogout);
    EXPECT_EQ(Story(), story) << status << body;
  }
}

TEST_F(DORRIXToolsTest, ABranchMayBeAbsentOrGuarded) {
  Lifetime lifetime;
  tools.ProcessResult(DorrixBaseResult{{200}}, nullptr);
  tools.ProcessResult(DorrixBaseResult{{404}}, {}, Action());
  tools.ProcessResult(DorrixBaseResult{{200}}, lifetime.Guard([this] { Note("success")(); }));
  tools.ProcessResult(DorrixBaseResult{{0}}, {}, lifetime.Guard([this](const auto&) { Note("failure")(); }));
  // The failure of status 0 is still held at this point, so resetting its guard must keep it from
  // running when the three seconds are over.
  lifetime.Reset();
  Run(4s);
  EXPECT_EQ(Story(), "good good success bad");
}

TEST_F(DORRIXToolsTest, TheReconnectDialogWaitsForTheCountdown) {
  struct {
    void ShowReconnectDialog(Action reconnect, Action, std::string, std::string) { reconnect(); }
  } dialog;
  tools.ProcessResult(DorrixBaseResult{{0}}, dialog, Note("success"), Note("reconnect"), Note("cancel"), true,
                      [this](int code, std::string message) { Note(fmt::format("{}: {}", code, message))(); });
  Run(2.9s);
  EXPECT_EQ(Story(), "bad");
  Run(0.2s);
  EXPECT_EQ(Story(), "reconnect 0: The response is not a valid error JSON");
}

TEST_F(DORRIXToolsTest, AnAnswerThatCannotBeReadIsAFailure) {
  dorrix::ScriptedBackend backend(*this);
  dorrix::DorrixBalanceClient client(backend.context);
  backend.Reply(200, R"({"value":75})");
  // The missing brace makes this body unreadable, so status 200 alone raises neither "good" nor a
  // success.
  backend.Reply(200, R"({"value":7)");
  for (int call = 0; call < 2; ++call) {
    client.getBalance(
        {"dorrix", "vlx", "user", "u1", "chip"}, "token",
        tools.Judged([this](const auto& result) { Note(fmt::to_string(*result.Model->value))(); }, Note("failure")));
  }
  Step(3);
  EXPECT_EQ(Story(), "good 75 failure");
}

}  // namespace
}  // namespace vorlix
