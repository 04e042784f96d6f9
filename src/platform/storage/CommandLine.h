// A program's options, read against a table that also gives its --help text.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/Console.h"

namespace vorlix {

class CommandLine {
public:
  struct Option {
    std::string_view Name;
    /// What the help calls its value; empty for a switch.
    std::string_view Value;
    std::string_view Help;
  };

  /// Knows "--help" by itself. An unknown option or a missing value is a `UsageError`.
  CommandLine(std::vector<Option> options, std::span<const char* const> arguments);

  bool Has(std::string_view name) const { return _given.contains(name); }
  /// Empty when the option was not given.
  std::string Text(std::string_view name) const;
  std::optional<std::int64_t> Number(std::string_view name, std::int64_t min, std::int64_t max) const;
  std::string Help(std::string_view program, std::string_view summary) const;

private:
  std::vector<Option> _options;
  std::map<std::string, std::string, std::less<>> _given;
};

struct ProgramDescription {
  std::string_view Name;
  std::string_view Summary;
  std::vector<CommandLine::Option> Options;
  /// The least type of line that standard error shows. Above `Log`, the program also takes "--verbose", which shows
  /// every line.
  LogType ConsoleLevel = LogType::Log;
};

/// The body of a main function: answers --help, logs to standard error from the program's console level on, and turns
/// an exception from `run` into one line and an exit status (2 for a `UsageError`).
int RunProgram(const ProgramDescription& program, std::span<const char* const> arguments,
               const std::function<int(const CommandLine&)>& run);

}  // namespace vorlix
