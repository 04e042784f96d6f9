// The only source of chance. Not for keys: those come from crypto::RandomBytes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vorlix {

class IRandom {
public:
  virtual ~IRandom() = default;

  virtual std::uint64_t NextBits() = 0;

  /// Uniform in [0, 1).
  double Value();
  /// Uniform in [min, maxExclusive); `min` when that range is empty.
  int Range(int min, int maxExclusive);
  double Range(double min, double max);
  /// A version 4 UUID in lower case, with hyphens.
  std::string Uuid();

  template <class Items>
  void Shuffle(Items& items) {
    for (int left = static_cast<int>(items.size()); left > 1; --left) std::swap(items[left - 1], items[Range(0, left)]);
  }
};

/// SplitMix64: the same seed gives the same draws on every machine. One draw gives away all that follow, so it is for
/// tests and for chance that nobody could win anything by foreseeing.
class SeededRandom final : public IRandom {
public:
  explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

  std::uint64_t NextBits() override;

private:
  std::uint64_t _state;
};

/// Draws from the operating system's secure source, so that no draw tells anything of another.
class SecureRandom final : public IRandom {
public:
  /// Throws when the operating system has no such source.
  std::uint64_t NextBits() override;

private:
  std::array<std::uint64_t, 32> _pool{};
  std::size_t _used = _pool.size();
};

/// Repeatable draws for a seed, and secure ones without.
std::unique_ptr<IRandom> MakeRandom(std::optional<std::uint64_t> seed);

}  // namespace vorlix
