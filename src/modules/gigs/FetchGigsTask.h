// Loads the gigs before a table opens; without them the table opens all the same.
#pragma once

#include "modules/gigs/IGigsService.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class FetchGigsTask final : public TimedAbstractTask {
public:
  /// `forceFetch` is "true" or "false"; any other text means false.
  FetchGigsTask(std::string forceFetch, IGigsService& gigs);

  void Execute() override;

private:
  bool _forceFetch;
  IGigsService& _gigs;
};

}  // namespace vorlix
