// The promotion service over the backend's promotions client. It drops each promotion when its time is up.
#pragma once

#include "dorrix/promotions/DorrixPromotionsClient.h"
#include "ostrel/promotions/IPromotionService.h"

namespace vorlix {

class Application;
class DORRIXTools;
class FrameLoop;
class IAuthenticationService;
class IClock;
class IImageLoadingService;
class IUserService;

class PromotionService final : public IPromotionService {
public:
  // The folder name handed to the image service with each download.
  static constexpr char ImageFolderName[] = "promotions";
  // The longest single wait of the timer; a later end is reached in several waits.
  static constexpr int RefreshTimeInDays = 30;

  PromotionService(const dorrix::DorrixContext& backend, DORRIXTools& tools,
                   IAuthenticationService& authenticationService, IImageLoadingService& imageLoadingService,
                   IUserService& userService, Application& application, FrameLoop& loop, const IClock& clock);

  const std::vector<Promotion>& Promotions() const override { return _promotions; }
  void GetTodayPromotionsAsync(PromotionsCallback callback, Action errorCallback) override;
  void GetPromotionByIdAsync(const std::string& id, Callback<const Promotion&> callback, Action error) override;

private:
  // Calls back once the pictures of all promotions have arrived, or at once for an empty answer.
  void GetPromotionsFromDorrixPromotions(const std::vector<dorrix::PromotionV1PromotionModel>& promotions,
                                         PromotionsCallback callback);
  // Builds one promotion and leaves `_promotions` alone, so the list fetch and the read by id can
  // share it.
  void GetPromotionFromDorrixPromotion(const dorrix::PromotionV1PromotionModel& promotion,
                                       Callback<const Promotion&> callback);
  void OnPromosUpdated();
  void SetTimer();
  void OnTimerExpires();
  void OnAppFocus(bool hasFocus);

  dorrix::DorrixPromotionsClient _dorrixPromotionsProxy;
  DORRIXTools& _tools;
  IAuthenticationService& _authenticationService;
  IImageLoadingService& _imageLoadingService;
  FrameLoop& _loop;
  const IClock& _clock;
  std::vector<Promotion> _promotions;
  // A copy, not a pointer into `_promotions`: that list is cleared while a fetch's pictures load,
  // and `OnAppFocus` may read this in the meantime.
  std::optional<Promotion> _earliestToEnd;
  // At most one wait is pending, for the end of `_earliestToEnd` or for the cap.
  Subscription _timer;
  Subscriptions _subscriptions;
  /// A fetch's pictures are its own: a later fetch drops an earlier one's.
  Lifetime _fetch;
  // Guards the backend and picture callbacks. Declared last, so it is destroyed before the members
  // that those callbacks use.
  Lifetime _lifetime;
};

}  // namespace vorlix
