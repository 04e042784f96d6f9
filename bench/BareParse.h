// The yardstick of the benchmarks that read JSON: a bare parse of the same text by a general library.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/Time.h"

namespace vorlix {

template <class Function>
Seconds TimeOf(Function function) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(function());
  return std::chrono::steady_clock::now() - start;
}

/// The two take turns, and each counts its best round, so that a busy machine slows neither more than the other.
template <class Function>
void RaceBareParse(benchmark::State& state, const std::string& json, double maxRatio, Function read) {
  Seconds bestOwn = Seconds::max();
  Seconds bestYardstick = Seconds::max();
  for (auto _ : state) {
    const Seconds own = TimeOf(read);
    state.SetIterationTime(own.count());
    bestOwn = std::min(bestOwn, own);
    bestYardstick = std::min(bestYardstick, TimeOf([&] { return nlohmann::json::parse(json).size(); }));
  }
  state.counters["ns_per_byte"] = bestOwn / 1ns / static_cast<double>(json.size());
  state.counters["times_bare_parse"] = bestOwn / bestYardstick;
  if (bestOwn > maxRatio * bestYardstick) {
    state.SkipWithError(fmt::format("Slower than {} times a bare parse", maxRatio).c_str());
  }
}

}  // namespace vorlix
