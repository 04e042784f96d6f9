// A backend for unit tests: it records each request and gives the answers that it was told to.
#pragma once

#include <deque>

#include "dorrix/core/ServiceClient.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix::dorrix {

class ScriptedBackend : public IServer {
public:
  explicit ScriptedBackend(TestPlatform& platform)
      : runner(platform.loop, platform.network, platform.random),
        _listening(platform.network.Listen("backend.test", *this)) {}

  /// Queues the answer to one request. Once the queue is empty, every answer is a 200 with "{}".
  void Reply(int status, std::string body = {}) { _replies.push_back({.Status = status, .Body = std::move(body)}); }

  /// Binds what a feature service builds its client from.
  void BindTo(Container& container) {
    container.BindInstance(environment);
    container.BindInstance(options);
    container.BindInstance(runner);
    container.BindInstance(context);
  }

  HttpResponse Handle(const HttpRequest& request) override {
    requests.push_back(request);
    if (_replies.empty()) Reply(200, "{}");
    HttpResponse reply = std::move(_replies.front());
    _replies.pop_front();
    return reply;
  }

  DorrixEnvironment environment{.stage = "qa",
                                .endPoint = "http://backend.test",
                                .appId = "vlx",
                                .appSecret = "app-secret",
                                .userSecret = "user-secret",
                                .masterSecret = "master-secret"};
  DorrixOptions options;
  DorrixRequestRunner runner;
  DorrixContext context{environment, options, runner};
  /// Their addresses start with the stage: "/qa/users/login".
  std::vector<HttpRequest> requests;

private:
  std::deque<HttpResponse> _replies;
  Subscription _listening;
};

}  // namespace vorlix::dorrix
