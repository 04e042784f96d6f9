// Judges a backend result: success, failure, a lost session or a bad network.
//
//   _client.claimGift({.key = code}, token, _tools.Judged(
//       [this](const auto& result) { Credit(*result.Model); },
//       [this] { ShowFailure(); }));
#pragma once

#include "dorrix/core/DorrixResult.h"
#include "platform/runtime/Event.h"

namespace vorlix {

template <class Service>
concept ReconnectDialogService =
    requires(Service& service, Action action) { service.ShowReconnectDialog(action, action, "", ""); };

/// One instance per scene. The failure branch may run seconds later, after a countdown: guard it if its owner may go
/// before the scene does.
class DORRIXTools {
public:
  static constexpr int NoSessionToken = 200009;
  static constexpr int InvalidSessionToken = 200010;
  /// The backend refused a request whose signed date was too far from the time it keeps for the sender.
  static constexpr int ClockSkew = 200040;

  /// Raised in place of the failure branch when the session is gone.
  Event<> AutoLogout;
  /// Raised when no answer came, with the failure branch for the listener to run. Without a listener no branch runs.
  Event<Action> BadNetworkConnection;
  /// Raised before every success branch.
  Event<> GoodNetworkConnection;
  /// Raised before every failure branch: whether the backend refused the request because the device's clock is wrong.
  Event<bool> ClockJudged;

  /// A callable that takes the result or nothing. It may be absent.
  template <class Result>
  class Branch {
  public:
    Branch(std::nullptr_t = nullptr) {}
    template <std::invocable<const Result&> Function>
    Branch(Function function) : _run(std::move(function)) {}
    template <std::invocable Function>
      requires(!std::invocable<Function, const Result&>)
    Branch(Function function) : _run([action = Action(std::move(function))](const Result&) { Call(action); }) {}

    void operator()(const Result& result) const { Call(_run, result); }

  private:
    Callback<const Result&> _run;
  };
  template <class Result>
  using BranchOf = std::type_identity_t<Branch<Result>>;

  /// 200, 201 and 204 are successes, unless the answer could not be read as the operation's model.
  template <class Result>
  void ProcessResult(const Result& result, BranchOf<Result> onSuccess, BranchOf<Result> onFailure = {},
                     bool allowAutoLogout = true) {
    if (IsSuccess(result)) {
      GoodNetworkConnection.Raise();
      onSuccess(result);
    } else {
      Fail(
          result, [result, onFailure = std::move(onFailure)] { onFailure(result); }, allowAutoLogout);
    }
  }

  /// A failure shows the reconnect dialog, and then hands `onFailure` the code and message of the backend's error.
  template <class Result, ReconnectDialogService Service>
  void ProcessResult(const Result& result, Service& reconnectService, BranchOf<Result> onSuccess,
                     Action reconnectCallback, Action cancelCallback, bool allowAutoLogout = true,
                     Callback<int, std::string> onFailure = {}) {
    const auto offerToReconnect = [=, &reconnectService](const Result& failed) {
      reconnectService.ShowReconnectDialog(reconnectCallback, cancelCallback, "", "");
      const dorrix::DorrixError error = failed.DorrixError();
      Call(onFailure, error.code, error.message.value_or(""));
    };
    ProcessResult(result, std::move(onSuccess), offerToReconnect, allowAutoLogout);
  }

  /// The callback for an operation that hands its result to `ProcessResult`.
  template <class OnSuccess, class OnFailure = std::nullptr_t>
  auto Judged(OnSuccess onSuccess, OnFailure onFailure = nullptr, bool allowAutoLogout = true) {
    return [=, this](const auto& result) { this->ProcessResult(result, onSuccess, onFailure, allowAutoLogout); };
  }

private:
  static bool IsSuccess(const dorrix::DorrixBaseResult& result);
  void Fail(const dorrix::DorrixBaseResult& result, Action onFailure, bool allowAutoLogout);
};

}  // namespace vorlix
