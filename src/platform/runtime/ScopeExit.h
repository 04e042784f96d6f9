// Runs a function when its scope is left, by whichever road.
#pragma once

#include <utility>

namespace vorlix {

template <class Function>
class ScopeExit {
public:
  explicit ScopeExit(Function function) : _function(std::move(function)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _function(); }

private:
  Function _function;
};

}  // namespace vorlix
