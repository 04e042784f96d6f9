// Signing a request, which the backend verifies byte for byte, and keeping its secrets out of the log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorlix::dorrix::SecurityUtil {

/// What a signature covers. The path is escaped, and has neither the stage nor the query.
struct SignedParts {
  std::string_view Method;
  std::string_view Path;
  std::string_view Date;
  /// A request without a body does not sign its content type either.
  std::string_view Body;
  std::string_view ContentType;
};

std::string Sign(std::string_view secret, const SignedParts& parts);

/// The value of the Authorization header. The session token may be empty.
std::string BuildAuthHeader(std::string_view appId, std::string_view sessionToken, std::string_view date,
                            std::string_view signature);

/// In lower-case hexadecimal.
std::string HMACSHA256(std::string_view secret, std::string_view data);
std::string HMACSHA1(std::string_view secret, std::string_view data);
std::string Base64Encode(std::string_view plainText);

/// A body fit for the log: members that hold tokens, credentials, device ids or receipts read "***", and so does any
/// device id elsewhere. It need not be well-formed.
std::string MaskSecrets(std::string_view json);
/// Any text fit for the log, such as an address: each device id reads "ANDROID_ID:***".
std::string MaskDeviceIds(std::string_view text);
/// Each of the values reads "***".
std::string MaskValues(std::string text, const std::vector<std::string>& values);

}  // namespace vorlix::dorrix::SecurityUtil
