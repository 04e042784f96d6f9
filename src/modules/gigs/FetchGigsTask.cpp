/*
 * Runs one gigs retrieval as a timed task; the service's callback completes it, whether or not the
 * fetch succeeds.
 */
#include "modules/gigs/FetchGigsTask.h"

#include "platform/runtime/Text.h"

namespace vorlix {

FetchGigsTask::FetchGigsTask(std::string forceFetch, IGigsService& gigs)
    : _forceFetch(text::ToLower(forceFetch) == "true"), _gigs(gigs) {}

void FetchGigsTask::Execute() {
  TimedAbstractTask::Execute();
  _gigs.RetrieveGigs(_forceFetch, Completion());
}

}  // namespace vorlix
