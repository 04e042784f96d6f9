// The desktop session's keyring, through the Secret Service (libsecret).
#pragma once

#include <map>
#include <memory>

#include "platform/keyring/IKeyring.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Subscription.h"

namespace vorlix {

class FrameLoop;

/// Its calls go over the session bus, which may be slow or stall: each request runs on a thread of its own, and its
/// answer comes back through the frame loop, or is given up on after the bound. It asks for nothing that would prompt
/// the player: a locked keyring withholds what it holds and keeps nothing. Without a session bus it is never asked.
class SecretServiceKeyring final : public IKeyring {
public:
  /// Secrets are told apart by the scope (such as the data folder) as well as their name.
  SecretServiceKeyring(FrameLoop& loop, std::string scope, Seconds bound = Seconds(1.5));
  SecretServiceKeyring(const SecretServiceKeyring&) = delete;
  SecretServiceKeyring& operator=(const SecretServiceKeyring&) = delete;
  ~SecretServiceKeyring() override;

  void Ask(KeyringRequest request, Callback<KeyringAnswer> done) override;

  /// Whether this process has a session bus to reach a keyring on.
  static bool HasSessionBus();

private:
  struct Mailbox;
  void Settle(int request, KeyringAnswer answer);

  FrameLoop& _loop;
  std::string _scope;
  Seconds _bound;
  std::shared_ptr<Mailbox> _mailbox;
  int _requests = 0;
  /// The requests still unanswered, with the timer of each one's bound.
  std::map<int, std::pair<Callback<KeyringAnswer>, Subscription>> _waiting;
  Lifetime _lifetime;
};

}  // namespace vorlix
