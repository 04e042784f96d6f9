// A keyring of the player's session, which keeps small secrets, such as keys, out of the data folder.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/Callback.h"

namespace vorlix {

/// Looks a secret up by its name and, where `Keep` is not empty, keeps that in its place: over what is there when
/// `Replace`, else only where nothing is.
struct KeyringRequest {
  std::string Name;
  std::string Keep;
  bool Replace = false;
};

/// What a keyring made of a request.
struct KeyringAnswer {
  enum class Kind {
    /// There is no keyring, or one that holds nothing under the name and cannot keep anything now.
    Absent,
    /// It answered: `Secret` is what it held, and `Kept` whether it kept what it was handed.
    Open,
    /// It holds something under the name that it hands over only after a prompt, or it did not answer in time: what
    /// it holds may be there for a later run, and must not be replaced.
    Withheld,
  };

  Kind State = Kind::Absent;
  std::optional<std::string> Secret;
  bool Kept = false;
};

/// Secrets are text; each has a name, within the scope that the keyring was made for. A keyring never prompts.
class IKeyring {
public:
  virtual ~IKeyring() = default;

  /// `done` is called once, on the frame loop (perhaps before this returns), within one bound for all that the
  /// request takes.
  virtual void Ask(KeyringRequest request, Callback<KeyringAnswer> done) = 0;
};

/// Where there is no keyring at all.
class NoKeyring final : public IKeyring {
public:
  void Ask(KeyringRequest, Callback<KeyringAnswer> done) override { Call(done, KeyringAnswer{}); }
};

}  // namespace vorlix
