// The only source of chance. Not for secrets: those come from crypto::RandomBytes.
#pragma once

#include <cstdint>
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

/// SplitMix64: the same seed gives the same draws on every machine.
class SeededRandom final : public IRandom {
public:
  explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

  static std::uint64_t FreshSeed();
  std::uint64_t NextBits() override;

private:
  std::uint64_t _state;
};

}  // namespace vorlix
