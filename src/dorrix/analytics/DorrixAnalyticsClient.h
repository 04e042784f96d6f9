// The analytics service: posting the game's analytics events.
#pragma once

#include "dorrix/analytics/AnalyticsModels.h"
#include "dorrix/core/ServiceClient.h"

namespace vorlix::dorrix {

// The first type in each signature is the answer, and the types in brackets are what the caller
// passes. Only `postAnalyticEventHandler` sends an event from the caller.
struct DorrixAnalytics : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "analytics"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsApp<void(AnalyticEventRequestModelV1)> postAnalyticEventHandler{this,
      {"postAnalyticEventHandler", Post, "/analytics/v1/event/postEvent"}};
  // This and the other debug calls take no arguments, so the caller has no say in the event's
  // content.
  AsApp<void()> debugLogTestEvent{this,
      {"debugLogTestEvent", Post, "/analytics/v1/debug/logTestEvent"}};
  // Made as the user, as is `debugPostDecoratedTestEvent`. The other calls here are made as the
  // app.
  AsUser<void()> debugLogTestAdjust{this,
      {"debugLogTestAdjust", Post, "/analytics/v1/debug/logTestAdjustTokenBalanceEventHandler"}};
  AsUser<void()> debugPostDecoratedTestEvent{this,
      {"debugPostDecoratedTestEvent", Post, "/analytics/v1/debug/postDecoratedTestEvent"}};
  AsApp<void()> debugPostRawTestEvent{this,
      {"debugPostRawTestEvent", Post, "/analytics/v1/debug/postRawTestEvent"}};
  AsApp<void()> debugPostPoisonRawStreamTestEvent{this,
      {"debugPostPoisonRawStreamTestEvent", Post, "/analytics/v1/debug/postPoisonRawStreamTestEvent"}};
  // clang-format on
};

using DorrixAnalyticsClient = ServiceClient<DorrixAnalytics>;

}  // namespace vorlix::dorrix
