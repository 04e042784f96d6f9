// A service's operations over a connection. A feature service takes the bound `DorrixContext` and keeps its client:
//
//   GiftService::GiftService(const dorrix::DorrixContext& backend) : _client(backend) {}
#pragma once

#include "dorrix/core/ServiceApi.h"

namespace vorlix::dorrix {

/// What every client of one app is built from.
struct DorrixContext {
  DorrixContext(const DorrixEnvironment& environment, const DorrixOptions& options, DorrixRequestRunner& runner)
      : Environment(environment), Options(options), Runner(runner) {}

  const DorrixEnvironment& Environment;
  const DorrixOptions& Options;
  DorrixRequestRunner& Runner;
};

/// A client gets the master secret only if it asks for it.
enum class MasterSecret { Withheld, Included };

/// The development environment of a service: the settings' block "backend.development.<service>".
DorrixEnvironment DevelopmentEnvironment(const ServiceTraits& service, const Settings& settings);

template <class Api>
class ServiceClient : public Api {
public:
  explicit ServiceClient(const DorrixContext& context, MasterSecret master = MasterSecret::Withheld)
      : Api(Api::Service,
            {master == MasterSecret::Included ? context.Environment : context.Environment.WithoutMasterSecret(),
             context.Options},
            context.Runner) {}

  /// A client of the service's development environment, for tools that run outside the app.
  static ServiceClient Build(const Settings& settings, DorrixRequestRunner& runner, const DorrixOptions& options = {}) {
    return ServiceClient({DevelopmentEnvironment(Api::Service, settings), options, runner}, MasterSecret::Included);
  }
};

}  // namespace vorlix::dorrix
