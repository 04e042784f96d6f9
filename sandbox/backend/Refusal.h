// Ends a request with an error body. Its status is never one that clients retry.
#pragma once

#include <stdexcept>

#include "platform/net/Http.h"

namespace vorlix::sandbox {

enum class Status {
  Ok = 200,
  Created = 201,
  BadRequest = 400,
  Unauthorized = 401,
  PaymentRequired = 402,
  Forbidden = 403,
  NotFound = 404,
  Conflict = 409,
  ContentTooLarge = 413,
};

/// The codes that clients act on. Every other error carries its status as its code.
enum class ErrorCode {
  NoScratcherLeft = 100030,
  SocialAccountInUse = 200004,
  NoSessionToken = 200009,
  InvalidSessionToken = 200010,
  /// The request's signed date is too far from the time of its sender's zone: its clock is wrong, or it is a replay.
  ClockSkew = 200040,
  /// The sending machine has made as many new accounts as it may for now.
  TooManyNewAccounts = 200050,
  /// The game asked to credit a balance by more than it ever may; asking again will not help.
  AdjustmentRefused = 400010,
  /// The verification of a payment: its receipt, or the order it names, can never be verified.
  ReceiptRefused = 300010,
};

class Refusal : public std::runtime_error {
public:
  Refusal(Status status, const std::string& message);
  Refusal(Status status, ErrorCode code, const std::string& message);

  HttpResponse ToResponse() const;

private:
  Status _status;
  int _code;
};

}  // namespace vorlix::sandbox
