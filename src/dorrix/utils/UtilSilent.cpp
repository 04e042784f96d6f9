#include "dorrix/utils/UtilSilent.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <unistd.h>

#include <system_error>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Text.h"

namespace vorlix::dorrix::UtilSilent {
namespace {

void Check(bool succeeded, const std::string& what) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

/// An IPv4 or IPv6 address as text; empty for any other kind.
std::string NumericHost(const sockaddr* address) {
  if (!address || (address->sa_family != AF_INET && address->sa_family != AF_INET6)) return {};
  const socklen_t size = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  char host[NI_MAXHOST] = {};
  getnameinfo(address, size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
  return host;
}

/// Connects to the host to learn which of our addresses the system routes it through.
std::string LocalAddressTowards(const std::string& host, int port) {
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* remote = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &remote)) {
    throw std::runtime_error("Cannot resolve " + host + ": " + gai_strerror(error));
  }
  const ScopeExit freeRemote([&] { freeaddrinfo(remote); });

  const int connection = socket(remote->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  Check(connection >= 0, "Cannot open a socket");
  const ScopeExit disconnect([&] { close(connection); });
  Check(connect(connection, remote->ai_addr, remote->ai_addrlen) == 0, "Cannot reach " + host);

  sockaddr_storage storage{};
  auto* const local = reinterpret_cast<sockaddr*>(&storage);
  socklen_t size = sizeof storage;
  Check(getsockname(connection, local, &size) == 0, "Cannot read the local address");
  return NumericHost(local);
}

/// The system lists an interface once for each of its addresses, the hardware one among them.
template <class Predicate>
const ifaddrs* FindEntry(const ifaddrs* entry, Predicate holds) {
  while (entry && !(entry->ifa_addr && holds(*entry))) entry = entry->ifa_next;
  return entry;
}

}  // namespace

std::optional<std::string> GetCurrentMAC(const std::string& allowedURL, int port) {
  const std::string local = LocalAddressTowards(allowedURL, port);
  ifaddrs* entries = nullptr;
  Check(getifaddrs(&entries) == 0, "Cannot list the network interfaces");
  const ScopeExit freeEntries([&] { freeifaddrs(entries); });

  const ifaddrs* const owner = FindEntry(entries, [&](auto& entry) { return NumericHost(entry.ifa_addr) == local; });
  if (!owner) return std::nullopt;
  const ifaddrs* const card = FindEntry(entries, [&](auto& entry) {
    return entry.ifa_addr->sa_family == AF_PACKET && std::string_view(entry.ifa_name) == owner->ifa_name;
  });
  if (!card) return std::nullopt;
  const auto& link = *reinterpret_cast<const sockaddr_ll*>(card->ifa_addr);
  return std::string(link.sll_addr, link.sll_addr + std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
}

std::string SilentId(const std::string& webHost, int port) {
  const std::string base64 = crypto::ToBase64(GetCurrentMAC(webHost, port).value());
  return "SU_" + text::ReplaceAll(text::ReplaceAll(base64, "/", "_"), "+", "-");
}

}  // namespace vorlix::dorrix::UtilSilent
