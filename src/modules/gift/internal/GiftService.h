// Claims gift codes through the backend's gift service, and reports each outcome on the bus.
#pragma once

#include "dorrix/gift/DorrixGiftClient.h"
#include "modules/gift/IGiftService.h"

namespace vorlix {

class DORRIXTools;
class IAuthenticationService;
class SignalBus;

class GiftService final : public IGiftService {
public:
  GiftService(const dorrix::DorrixContext& backend, DORRIXTools& tools, IAuthenticationService& authentication,
              SignalBus& bus)
      : _client(backend), _tools(tools), _authentication(authentication), _bus(bus) {}

  void Redeem(const std::string& giftCode, Callback<const GiftReward&> callback, Action errorCallback) override;

private:
  dorrix::ServiceClient<dorrix::DorrixGift> _client;
  DORRIXTools& _tools;
  IAuthenticationService& _authentication;
  SignalBus& _bus;
};

}  // namespace vorlix
