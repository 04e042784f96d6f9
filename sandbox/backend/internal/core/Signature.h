// The Authorization header of a request, and the check of its signature.
#pragma once

#include "platform/net/Http.h"
#include "platform/runtime/Time.h"

namespace vorlix::sandbox::backend {

/// Points into the header that it was read from.
struct Signature {
  std::string_view AppId;
  /// Empty when the request names no session.
  std::string_view SessionToken;
  /// The client's local time, as in "31/12/2019-23.59.59", without a zone.
  std::string_view Date;
  std::string_view Digest;

  static std::optional<Signature> Parse(std::string_view header);

  /// The path is as it came, without stage and query. Takes the same time wherever the digests differ.
  bool Covers(const HttpRequest& request, std::string_view path, std::string_view secret) const;
  /// Nothing unless the date is one of the calendar's, written as the SDK writes it.
  std::optional<LocalTime> SignedAt() const;
};

}  // namespace vorlix::sandbox::backend
