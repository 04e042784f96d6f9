// The tasks that wait for a login, and that log the player out.
#pragma once

#include "ostrel/authentication/IUserService.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

/// Completes on the next login that finishes, automatic or chosen. The login screen has to be up already.
class WaitForLoginTask final : public TimedAbstractTask {
public:
  explicit WaitForLoginTask(IUserService& userService) : _userService(userService) {}

  void Execute() override {
    TimedAbstractTask::Execute();
    _runSubscriptions += _userService.LoginFinished.Subscribe(Completion());
    _userService.AttemptAutoLogin();
  }

private:
  IUserService& _userService;
};

/// An automatic logout; it completes when the player has closed its dialog.
class LogoutTask final : public TimedAbstractTask {
public:
  explicit LogoutTask(IUserService& userService) : _userService(userService) {}

  void Execute() override {
    TimedAbstractTask::Execute();
    _userService.Logout(/*autoLogOut=*/true, {}, {}, Completion());
  }

private:
  IUserService& _userService;
};

}  // namespace vorlix
