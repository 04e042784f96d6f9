#include "platform/keyring/SecretServiceKeyring.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/ScopeExit.h"

namespace vorlix {
namespace {

using Kind = KeyringAnswer::Kind;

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

/// A session bus on which nobody offers the Secret Service has no keyring; any other failure may hide one.
KeyringAnswer Failure(GError* error) {
  const bool absent = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
                      g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
  g_error_free(error);
  return {.State = absent ? Kind::Absent : Kind::Withheld};
}

/// What an unlocked item holds under the name; `locked` tells whether a locked one holds something too.
std::optional<std::string> Search(SecretService* service, GHashTable* attributes, bool& locked, GError** error) {
  GList* const items = secret_service_search_sync(
      service, Schema(), attributes, static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS),
      nullptr, error);
  const ScopeExit freeing([items] { g_list_free_full(items, g_object_unref); });
  std::optional<std::string> found;
  for (GList* entry = items; entry; entry = entry->next) {
    auto* const item = static_cast<SecretItem*>(entry->data);
    if (secret_item_get_locked(item)) {
      locked = true;
      continue;
    }
    SecretValue* const value = secret_item_get_secret(item);
    if (!value) continue;
    if (const gchar* const text = secret_value_get_text(value); text && !found) found = text;
    secret_value_unref(value);
  }
  return found;
}

/// Keeps the secret in the default collection, unless that would need a prompt: when it is locked, or not yet made.
bool Store(SecretService* service, GHashTable* attributes, const KeyringRequest& request, GError** error) {
  SecretCollection* const collection =
      secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, error);
  if (!collection) return false;
  const ScopeExit releasing([collection] { g_object_unref(collection); });
  if (secret_collection_get_locked(collection)) return false;
  SecretValue* const value = secret_value_new(request.Keep.c_str(), -1, "text/plain");
  const ScopeExit freeing([value] { secret_value_unref(value); });
  const std::string label = "Vorlix Poker: " + request.Name;
  SecretItem* const item = secret_item_create_sync(collection, Schema(), attributes, label.c_str(), value,
                                                   SECRET_ITEM_CREATE_REPLACE, nullptr, error);
  if (item) g_object_unref(item);
  return item != nullptr;
}

/// Runs on a thread of its own, and may block for as long as the bus does.
KeyringAnswer Exchange(const std::string& scope, const KeyringRequest& request) {
  GError* error = nullptr;
  SecretService* const service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (!service) return Failure(error);
  const ScopeExit releasing([service] { g_object_unref(service); });
  GHashTable* const attributes = secret_attributes_build(Schema(), "application", Application, "scope", scope.c_str(),
                                                         "name", request.Name.c_str(), nullptr);
  const ScopeExit freeing([attributes] { g_hash_table_unref(attributes); });

  KeyringAnswer answer{.State = Kind::Open};
  if (!request.Replace) {
    bool locked = false;
    answer.Secret = Search(service, attributes, locked, &error);
    if (error) return Failure(error);
    if (answer.Secret) return answer;
    if (locked) return {.State = Kind::Withheld};
  }
  if (request.Keep.empty()) return answer;
  answer.Kept = Store(service, attributes, request, &error);
  // Nothing of ours is there (the search found nothing, or whatever is there is being replaced), and nothing can be
  // put there: however the keyring failed to keep it, it holds nothing for a later run.
  if (error) g_error_free(error);
  if (!answer.Kept) answer.State = Kind::Absent;
  return answer;
}

}  // namespace

/// Shared with the threads of the requests, which may outlive the keyring when the bus stalls.
struct SecretServiceKeyring::Mailbox {
  std::mutex lock;
  FrameLoop* loop = nullptr;
};

SecretServiceKeyring::SecretServiceKeyring(FrameLoop& loop, std::string scope, Seconds bound)
    : _loop(loop), _scope(std::move(scope)), _bound(bound), _mailbox(std::make_shared<Mailbox>()) {
  _mailbox->loop = &loop;
}

SecretServiceKeyring::~SecretServiceKeyring() {
  const std::lock_guard hold(_mailbox->lock);
  _mailbox->loop = nullptr;
}

bool SecretServiceKeyring::HasSessionBus() {
  const char* const address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* const runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

void SecretServiceKeyring::Ask(KeyringRequest request, Callback<KeyringAnswer> done) {
  if (!HasSessionBus()) return Call(done, KeyringAnswer{});
  const int id = ++_requests;
  // It may hold a secret that it did not manage to hand over in time.
  Subscription bound = _loop.After(_bound, _lifetime.Guard([this, id] { Settle(id, {.State = Kind::Withheld}); }));
  _waiting.emplace(id, std::pair(std::move(done), std::move(bound)));
  // Made here, so that the thread only copies it.
  auto deliver = _lifetime.Guard([this, id](const KeyringAnswer& answer) { Settle(id, answer); });
  std::thread([mailbox = _mailbox, scope = _scope, request = std::move(request), deliver = std::move(deliver)] {
    KeyringAnswer answer = Exchange(scope, request);
    const std::lock_guard hold(mailbox->lock);
    if (mailbox->loop) mailbox->loop->Post([deliver, answer = std::move(answer)] { deliver(answer); });
  }).detach();
}

void SecretServiceKeyring::Settle(int request, KeyringAnswer answer) {
  auto waiting = _waiting.extract(request);
  if (waiting.empty()) return;
  Call(waiting.mapped().first, std::move(answer));
}

}  // namespace vorlix
