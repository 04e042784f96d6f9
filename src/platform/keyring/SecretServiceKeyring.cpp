#include "platform/keyring/SecretServiceKeyring.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace vorlix {
namespace {

constexpr const char* Application = "vorlix-poker";

const SecretSchema* Schema() {
  static const SecretSchema schema{"org.vorlix.Poker.Secret",
                                   SECRET_SCHEMA_NONE,
                                   {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"scope", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
  return &schema;
}

SecretServiceKeyring::Reply Lookup(const std::string& scope, const std::string& name) {
  GError* error = nullptr;
  gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "application", Application, "scope",
                                             scope.c_str(), "name", name.c_str(), nullptr);
  SecretServiceKeyring::Reply reply{.Failed = error != nullptr};
  if (error) g_error_free(error);
  if (found) {
    reply.Value = found;
    secret_password_free(found);
  }
  return reply;
}

SecretServiceKeyring::Reply Store(const std::string& scope, const std::string& name, const std::string& secret) {
  GError* error = nullptr;
  const std::string label = "Vorlix Poker: " + name;
  const gboolean kept =
      secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                                 "application", Application, "scope", scope.c_str(), "name", name.c_str(), nullptr);
  if (error) g_error_free(error);
  return {.Failed = kept == FALSE};
}

}  // namespace

/// Shared with the thread of a call, which may outlive the keyring when it stalls.
struct SecretServiceKeyring::Answer {
  std::mutex lock;
  std::condition_variable done;
  bool ended = false;
  SecretServiceKeyring::Reply reply;
};

SecretServiceKeyring::SecretServiceKeyring(std::string scope, std::chrono::milliseconds bound)
    : _scope(std::move(scope)), _bound(bound) {}

SecretServiceKeyring::~SecretServiceKeyring() = default;

bool SecretServiceKeyring::HasSessionBus() {
  const char* const address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* const runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

bool SecretServiceKeyring::Available() {
  // A keyring that cannot be searched will not keep anything either.
  if (!_available) _available = HasSessionBus() && !Ask([scope = _scope] { return Lookup(scope, "probe"); }).Failed;
  return *_available;
}

std::optional<std::string> SecretServiceKeyring::Find(const std::string& name) {
  if (!Available()) return std::nullopt;
  return Ask([scope = _scope, name] { return Lookup(scope, name); }).Value;
}

bool SecretServiceKeyring::Keep(const std::string& name, const std::string& secret) {
  return Available() && !Ask([scope = _scope, name, secret] { return Store(scope, name, secret); }).Failed;
}

SecretServiceKeyring::Reply SecretServiceKeyring::Ask(std::function<Reply()> call) {
  const auto answer = std::make_shared<Answer>();
  std::thread([answer, call = std::move(call)] {
    Reply reply = call();
    const std::lock_guard hold(answer->lock);
    answer->reply = std::move(reply);
    answer->ended = true;
    answer->done.notify_all();
  }).detach();
  std::unique_lock hold(answer->lock);
  const bool ended = answer->done.wait_for(hold, _bound, [&] { return answer->ended; });
  Reply reply = ended ? answer->reply : Reply();
  if (reply.Failed) _available = false;
  return reply;
}

}  // namespace vorlix
