// The desktop session's keyring, through the Secret Service (libsecret).
#pragma once

#include <chrono>
#include <functional>

#include "platform/keyring/IKeyring.h"

namespace vorlix {

/// Its calls go over the session bus, and a keyring may hang or wait on a prompt: each one is bounded, and the first
/// that fails or times out leaves the keyring unavailable for the rest of the run. Without a session bus it is never
/// asked at all.
class SecretServiceKeyring final : public IKeyring {
public:
  /// Secrets are told apart by the scope (such as the data folder) as well as their name.
  explicit SecretServiceKeyring(std::string scope, std::chrono::milliseconds bound = std::chrono::milliseconds(1500));
  ~SecretServiceKeyring() override;

  bool Available() override;
  std::optional<std::string> Find(const std::string& name) override;
  bool Keep(const std::string& name, const std::string& secret) override;

  /// Whether this process has a session bus to reach a keyring on.
  static bool HasSessionBus();

  /// What a call of the keyring came back with.
  struct Reply {
    bool Failed = true;
    std::optional<std::string> Value;
  };

private:
  struct Answer;
  /// Runs the call on a thread of its own, and gives up on it after the bound. A failed reply leaves the keyring
  /// unavailable.
  Reply Ask(std::function<Reply()> call);

  std::string _scope;
  std::chrono::milliseconds _bound;
  std::optional<bool> _available;
};

}  // namespace vorlix
