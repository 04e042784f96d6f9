#include "platform/runtime/Random.h"

#include <fmt/format.h>

#include <random>

namespace vorlix {

double IRandom::Value() {
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

int IRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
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

std::uint64_t SeededRandom::FreshSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

std::uint64_t SeededRandom::NextBits() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace vorlix
