/*
 * Lists the network interfaces by folding the system's entries, one for each address, into one
 * adapter for each interface name.
 */
#include "platform/device/NetworkAdapters.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <map>

#include "platform/runtime/ScopeExit.h"

namespace vorlix {
namespace {

// Of several IPv4 addresses the first stays; families other than these two are passed over.
void TakeAddress(NetworkAdapter& adapter, const sockaddr& address) {
  if (address.sa_family == AF_PACKET) {
    const auto& link = reinterpret_cast<const sockaddr_ll&>(address);
    // The stated length is capped at the array's size, so the read stays within it. Bytes 0, 27
    // and 255 become "001BFF".
    const std::size_t size = std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr);
    adapter.PhysicalAddress = fmt::format("{:02X}", fmt::join(link.sll_addr, link.sll_addr + size, ""));
  } else if (address.sa_family == AF_INET && adapter.Ipv4Address.empty()) {
    char dotted[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, dotted, sizeof dotted);
    adapter.Ipv4Address = dotted;
  }
}

}  // namespace

std::optional<std::vector<NetworkAdapter>> SystemNetworkAdapters::List() const {
  ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) return std::nullopt;
  const ScopeExit release([entries] { freeifaddrs(entries); });

  // The system lists an interface once for each of its addresses.
  std::vector<NetworkAdapter> adapters;
  std::map<std::string, std::size_t> places;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    // The size before the push is the new adapter's index; a name seen before keeps its old one.
    const auto [place, isNew] = places.try_emplace(entry->ifa_name, adapters.size());
    if (isNew) adapters.push_back({(entry->ifa_flags & IFF_UP) != 0, (entry->ifa_flags & IFF_LOOPBACK) != 0});
    // An entry may have no address; its interface is listed all the same.
    if (entry->ifa_addr) TakeAddress(adapters[place->second], *entry->ifa_addr);
  }
  return adapters;
}

}  // namespace vorlix
