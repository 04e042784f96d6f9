// Deep links come from marketing messages and push notifications: any text must parse or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "modules/deep_links/DeepLinkService.h"
#include "platform/runtime/SignalBus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorlix;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  DeepLinkMap link{{"Type", input.substr(0, split)}};
  if (split != std::string::npos) link["Value"] = input.substr(split + 1);

  SignalBus bus;
  DeepLinkService links(bus);
  int callbacks = 0;
  links.ExecuteDeepLink(link, [&] { ++callbacks; });
  links.StoreDeepLink(link);
  links.ExecutePendingLink([&] { ++callbacks; });
  // Without subscribers a valid link's command never answers; an invalid one must answer at once, twice.
  if (!DeepLinkModel::Parse(link) && callbacks != 2) __builtin_trap();
  return 0;
}
