#include "platform/plugin/CallJava.h"

#include <fmt/format.h>

#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

template <class Result>
constexpr std::string_view ResultName = "void";
template <>
constexpr std::string_view ResultName<bool> = "Boolean";
template <>
constexpr std::string_view ResultName<int> = "Int32";
template <>
constexpr std::string_view ResultName<std::int64_t> = "Int64";
template <>
constexpr std::string_view ResultName<std::string> = "String";

struct ArgumentText {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(AndroidJavaObject) const { return "androidjavaobject"; }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(std::integral auto value) const { return std::to_string(value); }
  std::string operator()(const std::string& text) const { return fmt::format("\"{}\"", text); }
  std::string operator()(const SecretText&) const { return "***"; }
};

std::string FormatParameters(const JavaArguments& args) {
  std::string text;
  for (const JavaValue& argument : args) text += (text.empty() ? "" : ",") + std::visit(ArgumentText{}, argument);
  return text;
}

}  // namespace

template <class Result>
Result CallJava::CallStatic(std::string_view javaClassName, std::string_view methodName, const JavaArguments& args) {
  if (LogCalls) {
    Console::Log(
        fmt::format("Call static {} {}.{}({})", ResultName<Result>, javaClassName, methodName, FormatParameters(args)));
  }
  const JavaValue result = _plugin.Invoke(javaClassName, methodName, args);
  if constexpr (!std::is_void_v<Result>) {
    if (const Result* const typed = std::get_if<Result>(&result)) return *typed;
    if (std::is_same_v<Result, std::string> && std::holds_alternative<std::monostate>(result)) return {};
    throw JavaCallError(fmt::format("{}.{} returned no {}", javaClassName, methodName, ResultName<Result>));
  }
}

template void CallJava::CallStatic(std::string_view, std::string_view, const JavaArguments&);
template bool CallJava::CallStatic(std::string_view, std::string_view, const JavaArguments&);
template int CallJava::CallStatic(std::string_view, std::string_view, const JavaArguments&);
template std::int64_t CallJava::CallStatic(std::string_view, std::string_view, const JavaArguments&);
template std::string CallJava::CallStatic(std::string_view, std::string_view, const JavaArguments&);

}  // namespace vorlix
