// An id made from the hardware address of the network card. Finding it blocks, so keep it off the main thread.
#pragma once

#include <optional>
#include <string>

namespace vorlix::dorrix::UtilSilent {

/// The bytes of the hardware address of the interface that reaches the host. Throws when the host cannot be reached.
std::optional<std::string> GetCurrentMAC(const std::string& allowedURL, int port = 80);

/// "SU_" and that address in Base64 for addresses, with its padding. Throws when there is none.
std::string SilentId(const std::string& webHost, int port = 80);

}  // namespace vorlix::dorrix::UtilSilent
