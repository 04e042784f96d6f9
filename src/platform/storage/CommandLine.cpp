/*
 * Reads a program's arguments against its table of options and runs its main function around the
 * result. The constructor does all the parsing and throws at the first argument that does not fit;
 * the other methods only look things up. RunProgram turns what is thrown into a message and an
 * exit status.
 */
#include "platform/storage/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Settings.h"

namespace vorlix {

// Expects the arguments without the program's name. The table holds views, so its texts must
// outlive this object.
CommandLine::CommandLine(std::vector<Option> options, std::span<const char* const> arguments)
    : _options(std::move(options)) {
  _options.push_back({"--help", "", "show this text"});
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const auto option = std::ranges::find(_options, std::string_view(*argument), &Option::Name);
    if (option == _options.end()) throw UsageError(fmt::format("Unknown option {} (try --help)", *argument));
    // Makes an entry for a switch too, which is what Has looks for. When an option is repeated,
    // its last value stays.
    std::string& value = _given[*argument];
    if (option->Value.empty()) continue;
    // The next argument is the value whatever it looks like, even if it begins with dashes.
    if (++argument == arguments.end())
      throw UsageError(fmt::format("{} needs a value: {}", option->Name, option->Value));
    value = *argument;
  }
}

std::string CommandLine::Text(std::string_view name) const {
  const auto given = _given.find(name);
  return given == _given.end() ? "" : given->second;
}

std::optional<std::int64_t> CommandLine::Number(std::string_view name, std::int64_t min, std::int64_t max) const {
  if (!Has(name)) return std::nullopt;
  const auto number = text::Parse<std::int64_t>(Text(name));
  // Text that is no number and a number out of range both end in the error below; an empty result
  // means only that the option was not given.
  if (number && *number >= min && *number <= max) return number;
  throw UsageError(fmt::format("{} needs a whole number from {} to {}, not \"{}\"", name, min, max, Text(name)));
}

std::string CommandLine::Help(std::string_view program, std::string_view summary) const {
  std::string help = fmt::format("Usage: {} [OPTIONS]\n{}\n\n", program, summary);
  for (const Option& option : _options) {
    // Name and value are joined first and padded together: "--verbose " has 10 characters and gets
    // 8 spaces. Longer ones are not cut.
    help += fmt::format("  {:<18}{}\n", fmt::format("{} {}", option.Name, option.Value), option.Help);
  }
  return help;
}

int RunProgram(const ProgramDescription& program, std::span<const char* const> arguments,
               const std::function<int(const CommandLine&)>& run) {
  std::vector<CommandLine::Option> options = program.Options;
  const bool quiet = program.ConsoleLevel > LogType::Log;
  if (quiet) options.push_back({"--verbose", "", "print every log line"});
  // Outlives the try, so that what is logged while a failing run unwinds is still printed.
  Subscription printing;
  try {
    const CommandLine line(std::move(options), arguments);
    printing = Console::PrintToStandardError(quiet && !line.Has("--verbose") ? program.ConsoleLevel : LogType::Log);
    // Asked only after the whole line has been read, so a wrong option beside --help is still an
    // error.
    if (!line.Has("--help")) return run(line);
    fmt::print("{}", line.Help(program.Name, program.Summary));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.Name, error.what());
    return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
  }
}

}  // namespace vorlix
