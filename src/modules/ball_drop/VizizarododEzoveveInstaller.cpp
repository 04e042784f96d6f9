/*
 * Turns the machine's figures into analytics signals and registers the ball-drop types in a
 * container. A call to a publisher lands in one method of the analytics service, which takes the
 * figures shared by the four events from Base, adds its own and fires a typed signal on the bus.
 * The publishers are function objects bound to the service that the container hands out, so the
 * model can report without knowing of the service or the bus.
 */
#include "modules/ball_drop/VizizarododEzoveveInstaller.h"

#include <cmath>

#include "modules/ball_drop/Dispatcher.h"
#include "modules/ball_drop/IVizizarododEzoveveAnalyticsService.h"
#include "modules/ball_drop/internal/VizizarododEzoveveModel.h"
#include "platform/runtime/SignalBus.h"

// The services that the bound types are built from.
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SignalBus.h"
#include "platform/storage/Preferences.h"

namespace vorlix {
namespace {

class VizizarododEzoveveAnalyticsService final : public IVizizarododEzoveveAnalyticsService {
public:
  // The bus is held by reference, so it has to outlive the service.
  explicit VizizarododEzoveveAnalyticsService(SignalBus& bus) : _bus(bus) {}

  void FireMMPopupShownSignal(int drops, int tier, std::int64_t jackpot, std::int64_t maxBase, std::int64_t minBase,
                              double timeToReset) override {
    auto data = Base(tier, jackpot, maxBase, minBase, timeToReset);
    // The event's own fields go behind the shared ones, so the list ends with the balance and the
    // adjustment.
    data.insert(data.end(), {{"mmachine_balance", drops}, {"mmachine_adjustment", 1}});
    // The list is moved into the signal, so data must not be read after this line.
    _bus.Fire(MMPopupShownSignal{{"SCREEN", "SHOW", std::move(data)}});
  }
  void FireMMDropRequestedSignal(int drops, int tier, std::int64_t jackpot, std::int64_t maxBase, std::int64_t minBase,
                                 double timeToReset) override {
    auto data = Base(tier, jackpot, maxBase, minBase, timeToReset);
    data.emplace_back("mmachine_balance", drops);
    _bus.Fire(MMDropRequestedSignal{{"BUTTON", "CLICK", std::move(data)}});
  }
  void FireMMCollectedSignal(std::int64_t coins, int drops, int tier, std::int64_t jackpot, std::int64_t maxBase,
                             std::int64_t minBase, double timeToReset) override {
    auto data = Base(tier, jackpot, maxBase, minBase, timeToReset);
    // The coins won go out as chips_gained, while the balance is a number of drops and not of
    // coins.
    data.insert(data.end(), {{"chips_gained", coins}, {"mmachine_balance", drops}});
    _bus.Fire(MMCollectedSignal{{"REWARD", "", std::move(data)}});
  }
  void FireMMConfigSignal(int drops, int tier, std::int64_t jackpot, std::int64_t maxBase, std::int64_t minBase,
                          double timeToReset) override {
    auto data = Base(tier, jackpot, maxBase, minBase, timeToReset);
    data.emplace_back("mmachine_balance", drops);
    _bus.Fire(MMConfigSignal{{"CONFIGURATION", "", std::move(data)}});
  }

private:
  // The values are 64-bit integers, so the time, which arrives as a double, is rounded here: in
  // the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  static std::vector<std::pair<std::string, std::int64_t>> Base(int tier, std::int64_t jackpot, std::int64_t maxBase,
                                                                std::int64_t minBase, double timeToReset) {
    // Halves to even, as the events have always been rounded.
    return {{"tier", tier},
            {"jackpot", jackpot},
            {"max_base_prize", maxBase},
            {"min_base_prize", minBase},
            {"time_to_reset", std::llrint(timeToReset)}};
  }

  SignalBus& _bus;
};

}  // namespace

void VizizarododEzoveveInstaller::InstallBindings(Container& container) const {
  container.Bind<VizizarododEzoveveModel>().As<IVizizarododEzoveveModel>();
  container.Bind<VizizarododEzoveveAnalyticsService>().As<IVizizarododEzoveveAnalyticsService>();
  container.Bind<Dispatcher>();
  using Service = IVizizarododEzoveveAnalyticsService;
  // The service is looked up when the factory runs, not while the bindings are installed. The
  // publisher then keeps a bare pointer to it, so the service must live as long as a copy of the
  // publisher is in use.
  container.BindFactory<PublishMMPopupShownSignal>([](Container& self) {
    return std::make_shared<PublishMMPopupShownSignal>(
        PublishMMPopupShownSignal{{std::bind_front(&Service::FireMMPopupShownSignal, &self.Get<Service>())}});
  });
  // This publisher has the same argument list as the popup and configuration ones; the separate
  // types let the container tell them apart.
  container.BindFactory<PublishMMDropRequestedSignal>([](Container& self) {
    return std::make_shared<PublishMMDropRequestedSignal>(
        PublishMMDropRequestedSignal{{std::bind_front(&Service::FireMMDropRequestedSignal, &self.Get<Service>())}});
  });
  // Here the coins come ahead of the shared figures, in the order that FireMMCollectedSignal takes
  // them.
  container.BindFactory<PublishMMCollectedSignal>([](Container& self) {
    return std::make_shared<PublishMMCollectedSignal>(
        PublishMMCollectedSignal{{std::bind_front(&Service::FireMMCollectedSignal, &self.Get<Service>())}});
  });
  container.BindFactory<PublishMMConfigSignal>([](Container& self) {
    return std::make_shared<PublishMMConfigSignal>(
        PublishMMConfigSignal{{std::bind_front(&Service::FireMMConfigSignal, &self.Get<Service>())}});
  });
}

}  // namespace vorlix
