/*
 * Derives fractions, ranges and UUIDs from the 64-bit draws of NextBits, so that with a seed they
 * repeat as long as the calls keep their order.
 */
#include "platform/runtime/Random.h"

#include <fmt/format.h>
#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace vorlix {

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and
// nothing rounds up to 1.
double IRandom::Value() {
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

int IRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, since the span from INT_MIN to INT_MAX does not fit an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

double IRandom::Range(double min, double max) {
  return min + (max - min) * Value();
}

std::string IRandom::Uuid() {
  const std::uint64_t high = NextBits();
  const std::uint64_t low = NextBits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

std::uint64_t SeededRandom::NextBits() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

std::uint64_t SecureRandom::NextBits() {
  if (_used == _pool.size()) {
    auto* const bytes = reinterpret_cast<char*>(_pool.data());
    // A call may be interrupted or give fewer bytes than asked. `_used` is reset only once the
    // pool is full, so after a throw the next draw fills it again.
    for (std::size_t filled = 0; filled < sizeof(_pool);) {
      const ssize_t got = getrandom(bytes + filled, sizeof(_pool) - filled, 0);
      if (got < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "getrandom");
      if (got > 0) filled += static_cast<std::size_t>(got);
    }
    _used = 0;
  }
  return _pool[_used++];
}

std::unique_ptr<IRandom> MakeRandom(std::optional<std::uint64_t> seed) {
  if (seed) return std::make_unique<SeededRandom>(*seed);
  return std::make_unique<SecureRandom>();
}

}  // namespace vorlix
