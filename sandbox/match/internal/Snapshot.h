// Describes a table to one seat. Hole cards leave the server only through here.
#pragma once

#include "sandbox/match/internal/TableState.h"

namespace vorlix::sandbox::match {

struct SnapshotHeading {
  std::string Id;
  Seconds Now{};
  /// The recipient has not seen this step of the hand yet. Otherwise it must not act on it a second time.
  bool ShowsProgress = false;
};

JsonObject DescribeTable(const TableState& table, const Seat& viewer, const SnapshotHeading& heading);
/// As the others see it.
JsonObject DescribeSeat(const TableState& table, const Seat& seat);
JsonObject DescribeShownCards(const TableState& table, const Seat& seat);

}  // namespace vorlix::sandbox::match
