// The machine's network interfaces.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorlix {

struct NetworkAdapter {
  bool IsUp = false;
  bool IsLoopback = false;
  /// Capital hexadecimal digits without separators; empty for an interface that has none.
  std::string PhysicalAddress;
  /// In dotted form; empty for an interface that has none.
  std::string Ipv4Address;
};

class INetworkAdapters {
public:
  virtual ~INetworkAdapters() = default;

  /// In the system's order; nothing when the system cannot tell.
  virtual std::optional<std::vector<NetworkAdapter>> List() const = 0;
};

class SystemNetworkAdapters final : public INetworkAdapters {
public:
  std::optional<std::vector<NetworkAdapter>> List() const override;
};

}  // namespace vorlix
