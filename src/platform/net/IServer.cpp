/*
 * Starts from a 500, which stays the answer when the server's handler throws before giving one.
 */
#include "platform/net/IServer.h"

#include "platform/runtime/Console.h"

namespace vorlix {

HttpResponse Answer(IServer& server, const HttpRequest& request) {
  HttpResponse response{.Status = 500};
  RunIsolated([&] { response = server.Handle(request); });
  return response;
}

}  // namespace vorlix
