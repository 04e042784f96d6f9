/*
 * Sends progression requests through the backend client and copies each usable answer into the
 * shared model. The three public calls differ in their request but share the callback built by
 * Storing, which either replaces the model's content and calls onComplete, or logs the failure and
 * calls onError. Loading also wraps both callbacks to keep the model's loaded flag up to date.
 * Rewards are converted along the way, and a product that cannot be mapped becomes null without
 * failing the answer.
 */
#include "ostrel/progressions/DefaultProgressionsService.h"

#include <nlohmann/json.hpp>

#include "dorrix/json/JsonHelpers.h"
#include "dorrix/store/StoreModels.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/JsonBridge.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

// This type and the three after it are not thrown here but built and handed to the log, so each
// kind of failure is reported under its own type with the response or product text in its message.
struct ProgressionLoadException : HandledException {
  explicit ProgressionLoadException(const std::string& response)
      : HandledException("Progression load failed. Check response - " + response) {}
};

struct ProgressionContributionException : HandledException {
  explicit ProgressionContributionException(const std::string& response)
      : HandledException("Progression contribution failed. Check response - " + response) {}
};

struct ProgressionOverwriteException : HandledException {
  explicit ProgressionOverwriteException(const std::string& response)
      : HandledException("Progression overwrite failed. Check response - " + response) {}
};

struct ProgressionRewardException : HandledException {
  explicit ProgressionRewardException(const std::string& product)
      : HandledException("Reward Product was not in the correct format. Check response - " + product) {}
};

}  // namespace

DefaultProgressionsService::DefaultProgressionsService(const dorrix::DorrixContext& backend, DORRIXTools& tools,
                                                       ProgressionsModel& model, IAuthenticationService& authentication)
    : _client(backend, dorrix::MasterSecret::Included), _tools(tools), _model(model), _authentication(authentication) {}

// The exception type cannot be deduced, so callers name it. The handlers capture by copy because
// they are used after this call returns; operation is only a view, so its text must last as long,
// as the callers' literals do.
template <class Exception>
auto DefaultProgressionsService::Storing(std::string_view operation, bool fromContribution, Action onComplete,
                                         Action onError) -> Callback<const Result&> {
  const auto failed = [=](const Result& result) {
    OrlundLog::LogError("{0} progression failed. Check response - {1}. ", operation, result.getResponseJson());
    OrlundLog::LogHandledException(Exception(result.getResponseJson()));
    Call(onError);
  };
  const auto succeeded = [=, this](const Result& result) {
    // A result can count as successful and still carry no model. It then takes the failure path,
    // so the old content stays and onError is called.
    if (!result.Model) return failed(result);
    SetProgressionsInModel(*result.Model, fromContribution);
    Call(onComplete);
  };
  return _tools.Judged(succeeded, failed);
}

void DefaultProgressionsService::LoadProgressions(Action onComplete, Action onError) {
  // Wraps a callback so that the loaded flag is set before the caller hears of the outcome. On
  // success Storing has filled the model by then; on failure the flag turns false while the
  // earlier content stays in the model.
  const auto marking = [this](bool loaded, Action then) {
    return [this, loaded, then = std::move(then)] {
      _model.SetProgressionsLoaded(loaded);
      Call(then);
    };
  };
  _client.myProgression(
      _authentication.CurrentSession().SessionToken(),
      Storing<ProgressionLoadException>("Load", /*fromContribution=*/false, marking(true, std::move(onComplete)),
                                        marking(false, std::move(onError))));
}

void DefaultProgressionsService::ContributeProgression(const std::string& id, int amount, Action onComplete,
                                                       Action onError) {
  // Sends a single id with its amount, but the answer replaces the whole model, just as after a
  // load.
  _client.contribute({.contributions = {{id, amount}}}, _authentication.CurrentSession().SessionToken(),
                     Storing<ProgressionContributionException>("Contribute", /*fromContribution=*/true,
                                                               std::move(onComplete), std::move(onError)));
}

void DefaultProgressionsService::OverwriteProgression(const std::string& id, int level, int amount, bool check,
                                                      bool unlockRewards, Action onComplete, Action onError) {
  const NetworkSession& session = _authentication.CurrentSession();
  // The user is named in the body as well as by the session token, and both come from the same
  // session.
  dorrix::ProgressionV1OverwriteContributeModel body{.userId = session.UserId(), .unlockRewards = unlockRewards};
  body.contributions[id] = {.level = level, .amount = amount, .check = check};
  _client.overwriteProgression(body, session.SessionToken(),
                               Storing<ProgressionOverwriteException>("Overwrite", /*fromContribution=*/true,
                                                                      std::move(onComplete), std::move(onError)));
}

// The attribute set id is ignored here; an override can use it to return a class derived from
// RewardProduct.
std::shared_ptr<const RewardProduct> DefaultProgressionsService::MakeRewardProduct(const std::string&,
                                                                                   RewardProduct::Fields fields) const {
  return std::make_shared<RewardProduct>(std::move(fields));
}

void DefaultProgressionsService::SetProgressionsInModel(const dorrix::ProgressionV1MyProgressionModel& answer,
                                                        bool fromContribution) {
  // Clearing first removes progressions that the answer no longer lists, so an answer with no
  // entries leaves the model empty. Texts missing from an entry or a reward become empty strings.
  _model.Clear();
  for (const auto& [id, entry] : answer.progressions) {
    std::vector<RewardModel> rewards;
    for (const dorrix::ProgressionV1AssignRewardModel& reward : entry.rewards) {
      rewards.push_back({.RewardId = reward.rewardId.value_or(""),
                         .ExpireDate = reward.expireDate.Utc(),
                         .Product = RewardProductFromDictionary(reward.product),
                         .Type = reward.type.value_or(""),
                         .Status = reward.status.value_or("")});
    }
    const Progression progression{.Level = entry.level,
                                  .Total = entry.total,
                                  .Name = entry.name.value_or(""),
                                  .Max = entry.max,
                                  .Current = entry.current,
                                  .Percentage = entry.percentage.value_or(""),
                                  .Action = entry.action.value_or("")};
    // A listener that fails must not leave the model half replaced.
    RunIsolated([&] { _model.SetProgression(id, progression, fromContribution, rewards); });
  }
}

std::shared_ptr<const RewardProduct> DefaultProgressionsService::RewardProductFromDictionary(
    const dorrix::JsonMap& product) const {
  try {
    const auto model = dorrix::JsonHelpers::FromTree<dorrix::StoreV1ProductModel>(product);
    // A product without an attribute set is not an error: it gets a record with an empty set, and
    // MakeRewardProduct receives an empty id.
    const auto attributeSet = model.attributeSet.value_or({});
    return MakeRewardProduct(attributeSet._id.value_or(""),
                             {.Sku = model._id.value_or(""),
                              .Name = model.name.value_or(""),
                              .Attributes = std::make_shared<const Json>(ToJson(attributeSet.attributes))});
  } catch (const dorrix::JsonMappingError&) {
    // The error ends here, so one unreadable product costs its reward the product while the other
    // rewards and progressions are still stored.
    const std::string json = dorrix::JsonValue(product).ToString();
    OrlundLog::LogError("Reward Product was not in the correct format: {0}", json);
    OrlundLog::LogHandledException(ProgressionRewardException(json));
    return nullptr;
  }
}

}  // namespace vorlix
