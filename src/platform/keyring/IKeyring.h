// A keyring of the player's session, which keeps small secrets, such as keys, out of the data folder.
#pragma once

#include <optional>
#include <string>

namespace vorlix {

/// Secrets are text; each has a name, within the scope that the keyring was made for.
class IKeyring {
public:
  virtual ~IKeyring() = default;

  /// Whether there is a keyring that answers. A keyring that fails or stalls once is not asked again.
  virtual bool Available() = 0;
  /// Nothing when it holds no such secret, or did not answer.
  virtual std::optional<std::string> Find(const std::string& name) = 0;
  /// Replaces what it holds under that name; false when it did not keep the secret.
  virtual bool Keep(const std::string& name, const std::string& secret) = 0;
};

/// Where there is no keyring at all.
class NoKeyring final : public IKeyring {
public:
  bool Available() override { return false; }
  std::optional<std::string> Find(const std::string&) override { return std::nullopt; }
  bool Keep(const std::string&, const std::string&) override { return false; }
};

}  // namespace vorlix
