// The bodies that the balance service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

// The body of `postBalance`. Which balance it sets is not in here but in the path, as a
// `BalanceAddress`.
struct BalanceV1BalanceRequestModel {
  // Optional, so that a missing value can be told from a balance of zero.
  std::optional<double> value;
  std::optional<bool> wholeNumber;
  IsoTime clientCreatedDate;
  Map metadata;
  Text source;
  JSON_FIELDS(value, wholeNumber, clientCreatedDate, metadata, source)
};

// Reading, setting, deleting and cloning a balance all answer with this type. The clone fields
// link a balance to its source or its copy by id.
struct BalanceV1BalanceResponseModel {
  Text id;
  std::optional<double> value;
  std::optional<bool> wholeNumber;
  IsoTime created;
  IsoTime updated;
  IsoTime clientCreatedDate;
  std::optional<double> version;
  Map metadata;
  Text source;
  Text clonedFromBalanceId;
  Text clonedToBalanceId;
  IsoTime cloneDate;
  std::optional<double> clonedValue;
  JSON_FIELDS(id, value, wholeNumber, created, updated, clientCreatedDate, version, metadata, source,
              clonedFromBalanceId, clonedToBalanceId, cloneDate, clonedValue)
};

/// `value` is negative for a debit.
struct BalanceV1AdjustmentRequestModel {
  Text balanceId;
  std::optional<double> value;
  IsoTime clientCreatedDate;
  // Chosen by the caller and present in the response too, beside the separate `uuid`, so an answer
  // can be matched to its request.
  Text clientUUID;
  Text source;
  Text gameId;
  // Separate from `value`, which is in the balance's own units.
  std::optional<double> paymentUSD;
  Map metadata;
  JSON_FIELDS(balanceId, value, clientCreatedDate, clientUUID, source, gameId, paymentUSD, metadata)
};

/// `value` is the adjustment, `balanceValue` the balance after it.
struct BalanceV1AdjustmentResponseModel {
  Text id;
  std::optional<double> value;
  Text uuid;
  Text clientUUID;
  IsoTime clientCreatedDate;
  IsoTime timestamp;
  std::optional<double> paymentUSD;
  Map metadata;
  // With a balance of 100 and a `value` of -30, this is 70.
  std::optional<double> balanceValue;
  Text source;
  // These two hold whole balances, not just amounts, and either may be null.
  Nullable<BalanceV1BalanceResponseModel> preAdjustmentBalance;
  Nullable<BalanceV1BalanceResponseModel> postAdjustmentBalance;
  JSON_FIELDS(id, value, uuid, clientUUID, clientCreatedDate, timestamp, paymentUSD, metadata, balanceValue, source,
              preAdjustmentBalance, postAdjustmentBalance)
};

using BalanceV1AdjustmentsResponseModel = std::vector<BalanceV1AdjustmentResponseModel>;

struct BalanceV1AdjustmentsCountResponseModel {
  // A double, like the other numbers here. It holds whole numbers exactly up to 2^53.
  std::optional<double> count;
  JSON_FIELDS(count)
};

/// The address of the second balance, and a label for the clone.
struct BalanceV1CloneRequestModel {
  // The same five parts as `BalanceAddress`, but sent in the body, because the path of
  // `cloneBalance` already names the balance to copy from.
  Text idProvider;
  Text appId;
  Text entityType;
  Text entityId;
  Text balanceType;
  Text source;
  JSON_FIELDS(idProvider, appId, entityType, entityId, balanceType, source)
};

}  // namespace vorlix::dorrix
