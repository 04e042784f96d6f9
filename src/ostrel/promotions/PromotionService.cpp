/*
 * Fetches promotions from the backend, joins them with their pictures and removes them when they
 * end. A list fetch runs from `GetTodayPromotionsAsync` through the picture downloads to
 * `OnPromosUpdated`, which picks the promotion that ends first and arms a single timer for it.
 * When the timer expires, the ended promotions are dropped and `OnPromosUpdated` runs again for
 * the rest. Losing the focus stops the timer, and regaining it catches up with the clock. A
 * promotion read by its id takes the same picture step but touches neither the list nor the timer.
 */
#include "ostrel/promotions/PromotionService.h"

#include "ostrel/assets/IImageLoadingService.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {
namespace {

// The order is shared: address number i in `GetPromotionFromDorrixPromotion` belongs to type
// number i here.
constexpr std::array StoreImages{ImageType::SHOP, ImageType::TILE, ImageType::POPUP};

// The name must match as it is written: "BONUS" gives `BONUS`, while "bonus" gives `NONE`.
ActionType ActionTypeOf(const dorrix::Text& name) {
  for (const ActionType type : {ActionType::DISCOUNT, ActionType::FIXED_AMOUNT, ActionType::BONUS}) {
    if (name == NameOf(type)) return type;
  }
  return ActionType::NONE;
}

// Empty when the promotion has no entry for the type or the entry is not a string.
std::string ImageAddress(const dorrix::PromotionV1PromotionModel& promotion, ImageType type) {
  const dorrix::JsonValue* const found = promotion.images.Find(NameOf(type));
  if (!found) return {};
  const std::string* const address = found->As<std::string>();
  return address ? *address : std::string();
}

}  // namespace

PromotionService::PromotionService(const dorrix::DorrixContext& backend, DORRIXTools& tools,
                                   IAuthenticationService& authenticationService,
                                   IImageLoadingService& imageLoadingService, IUserService& userService,
                                   Application& application, FrameLoop& loop, const IClock& clock)
    : _dorrixPromotionsProxy(backend),
      _tools(tools),
      _authenticationService(authenticationService),
      _imageLoadingService(imageLoadingService),
      _loop(loop),
      _clock(clock) {
  // Logging out stops the timer but keeps the list and `_earliestToEnd`. Regaining the focus arms
  // the timer again only with a valid session.
  _subscriptions += userService.LogoutFinished.Subscribe([this] { _timer.Cancel(); });
  OrlundLog::LogDebug("PromotionService::PromotionService - PromotionService initialized");
  _subscriptions += application.FocusChanged.Subscribe([this](bool hasFocus) { OnAppFocus(hasFocus); });
}

void PromotionService::GetTodayPromotionsAsync(PromotionsCallback callback, Action errorCallback) {
  const auto received = [this, callback](const auto& result) {
    if (!result.Model) {
      OrlundLog::LogError(
          "PromotionService::GetTodayPromotionsAsync - Get today promotions succeeded, but promotions response model "
          "was null response - {0}",
          result.getResponseJson());
      // Without a model the old list stays, and the caller gets it as a success; no event is
      // raised and the timer runs on.
      return Call(callback, _promotions);
    }
    OrlundLog::LogDebug(
        "PromotionService::GetTodayPromotionsAsync - Successfully retrieved promotions for logged in user");
    // Emptied before the pictures are asked for, so the old promotions are not offered while the
    // new ones load.
    _promotions.clear();
    GetPromotionsFromDorrixPromotions(*result.Model, [this, callback](const std::vector<Promotion>& promotions) {
      // Comes before the callback, so listeners of `PromosUpdated` hear of the new list before the
      // caller does.
      OnPromosUpdated();
      Call(callback, promotions);
    });
  };
  // Touches no member: after a failed fetch the previous list and its timer go on as before.
  const auto failed = [errorCallback](const dorrix::DorrixBaseResult& result) {
    OrlundLog::LogError(fmt::format("PromotionService::GetTodayPromotionsAsync - {}",
                                    result.DorrixError().message.value_or(result.getResponseJson())));
    Call(errorCallback);
  };
  _dorrixPromotionsProxy.currentPromotion(_authenticationService.CurrentSession().SessionToken(),
                                          _tools.Judged(_lifetime.Guard(received), _lifetime.Guard(failed)));
}

void PromotionService::GetPromotionByIdAsync(const std::string& id, Callback<const Promotion&> callback, Action error) {
  const auto received = [this, callback, error](const auto& result) {
    if (!result.Model) {
      OrlundLog::LogError(
          "PromotionService::GetPromotionByIdAsync - Get promotion by id succeeded, but promotions response model was "
          "null response - {0}",
          result.getResponseJson());
      // The caller hears of it: a success without a promotion is a failure.
      return Call(error);
    }
    OrlundLog::LogDebug(
        "PromotionService::GetPromotionByIdAsync - Successfully retrieved promotion by id for logged in user");
    GetPromotionFromDorrixPromotion(*result.Model, callback);
  };
  const auto failed = [error](const dorrix::DorrixBaseResult& result) {
    OrlundLog::LogError(fmt::format("PromotionService::GetPromotionByIdAsync - {}",
                                    result.DorrixError().message.value_or(result.getResponseJson())));
    Call(error);
  };
  _dorrixPromotionsProxy.readPromotion({.id = id}, _authenticationService.CurrentSession().SessionToken(),
                                       _tools.Judged(_lifetime.Guard(received), _lifetime.Guard(failed)));
}

void PromotionService::GetPromotionsFromDorrixPromotions(
    const std::vector<dorrix::PromotionV1PromotionModel>& promotions, PromotionsCallback callback) {
  // Comes before the check for an empty answer, so that an empty answer also drops the pictures
  // still on their way for an earlier one.
  _fetch.Reset();
  if (promotions.empty()) return Call(callback, _promotions);
  // Collects promotions whose pictures arrive in any order. With three promotions arriving as 2,
  // 0, 1, the first two only fill their slots; the third brings `Arrived` to 3 and the list is
  // written as 0, 1, 2.
  struct Join {
    std::vector<std::optional<Promotion>> Slots;
    std::size_t Arrived = 0;
  };
  // Shared, since the callbacks can outlive this call. The slots have their full number from the
  // start: a download may call back at once, and a vector that grew with the loop would look
  // complete after the first promotion.
  const auto join = std::make_shared<Join>(Join{std::vector<std::optional<Promotion>>(promotions.size())});
  for (std::size_t index = 0; index < promotions.size(); ++index) {
    GetPromotionFromDorrixPromotion(promotions[index],
                                    _fetch.Guard([this, join, index, callback](const Promotion& promotion) {
                                      join->Slots[index] = promotion;
                                      if (++join->Arrived < join->Slots.size()) return;
                                      _promotions.clear();
                                      // Every slot is filled here, provided that each download
                                      // calls back once.
                                      for (auto& slot : join->Slots) _promotions.push_back(std::move(*slot));
                                      Call(callback, _promotions);
                                    }));
  }
}

void PromotionService::GetPromotionFromDorrixPromotion(const dorrix::PromotionV1PromotionModel& backend,
                                                       Callback<const Promotion&> callback) {
  // Copied out of the backend's model, which need not live until the pictures arrive. A missing id
  // becomes empty, and a missing action becomes `NONE` with the value 0.
  Promotion promotion{.Id = backend._id.value_or(""),
                      .Enabled = backend.enabled,
                      .Priority = backend.priority,
                      .From = backend.from.Utc(),
                      .To = backend.to.Utc(),
                      .Action = {.Type = backend.action ? ActionTypeOf(backend.action->type) : ActionType::NONE,
                                 .Value = backend.action ? backend.action->value : 0},
                      .Tag = Promotion::StoreTag};
  std::vector<std::string> urls;
  // A missing picture still adds an empty address, which keeps the positions in step with
  // `StoreImages`.
  for (const ImageType type : StoreImages) urls.push_back(ImageAddress(backend, type));
  _imageLoadingService.DownloadImages(
      urls, ImageFolderName,
      _lifetime.Guard([promotion, urls, callback](const IImageLoadingService::SpritesByUrl& sprites) {
        // The captured promotion is const inside the lambda, so the pictures go into a copy.
        Promotion loaded = promotion;
        for (std::size_t index = 0; index < StoreImages.size(); ++index) {
          const auto sprite = sprites.find(urls[index]);
          loaded.Images[StoreImages[index]] = sprite == sprites.end() ? Sprite() : sprite->second;
        }
        Call(callback, loaded);
      }),
      true, true);
}

// Runs after a fetch, after promotions have ended and when a capped wait is over. For an empty
// list it just stops the timer, without an event.
void PromotionService::OnPromosUpdated() {
  _timer.Cancel();
  _earliestToEnd.reset();
  if (_promotions.empty()) return;
  const Promotion* earliest = &_promotions.front();
  for (const Promotion& promotion : _promotions) {
    // The strict comparison keeps the first of several promotions that end together.
    if (promotion.To < earliest->To) earliest = &promotion;
  }
  _earliestToEnd = *earliest;
  SetTimer();
  PromosUpdated.Raise();
}

// Needs `_earliestToEnd` to be set; both callers make sure of it. A promotion that ends in 45 days
// first waits the cap of 30 days, then `OnPromosUpdated` arms the timer for the remaining 15.
void PromotionService::SetTimer() {
  const auto delay = _earliestToEnd->To - _clock.UtcNow();
  const auto cap = std::chrono::hours(24 * RefreshTimeInDays);
  if (delay > cap) {
    _timer = _loop.After(std::chrono::duration_cast<Seconds>(cap), [this] { OnPromosUpdated(); });
  } else {
    // A promotion that is already over gives a negative delay, which is raised to zero.
    _timer = _loop.After(std::max(Seconds{}, std::chrono::duration_cast<Seconds>(delay)), [this] { OnTimerExpires(); });
  }
}

void PromotionService::OnTimerExpires() {
  _timer.Cancel();
  // Read once, so that promotions with the same end leave in the same pass.
  const UtcTime now = _clock.UtcNow();
  for (auto promotion = _promotions.begin(); promotion != _promotions.end();) {
    if (promotion->To > now) {
      ++promotion;
      continue;
    }
    // Copied because the erase destroys the promotion, and the event is raised after it has left
    // the list.
    const std::string id = promotion->Id;
    promotion = _promotions.erase(promotion);
    PromoEnded.Raise(id);
  }
  OnPromosUpdated();
}

// Either change of focus cancels the timer, so none runs in the background. On return an overdue
// promotion ends at once; otherwise the delay is worked out anew from the current time.
void PromotionService::OnAppFocus(bool hasFocus) {
  _timer.Cancel();
  if (!hasFocus || !_earliestToEnd || !_authenticationService.HasValidSession()) return;
  if (_earliestToEnd->To <= _clock.UtcNow()) return OnTimerExpires();
  SetTimer();
}

}  // namespace vorlix
