// Takes secrets out of the texts of a bug report.
#pragma once

#include <string>
#include <vector>

namespace vorlix {

/// Replaces each of the secrets, and whatever is shaped like a session token, a receipt or a key, with "[redacted]".
/// Some harmless long digests go with them.
std::string WithoutSecrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace vorlix
