// The bridge to the app's native plugin: static calls by class and method name.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace vorlix {

/// Stands for the app's activity, which most plugin methods take first.
struct AndroidJavaObject {};

/// A text that no log line may show.
struct SecretText {
  std::string Text;
};

/// An argument or a result; the first alternative is a missing value.
using JavaValue = std::variant<std::monostate, AndroidJavaObject, bool, int, std::int64_t, std::string, SecretText>;
using JavaArguments = std::vector<JavaValue>;

inline constexpr std::string_view SystemInfoClass = "com.orlund.androidplugin.SystemInfo";
inline constexpr std::string_view NativeHelpersClass = "com.orlund.androidplugin.NativeHelpers";

/// An unknown class or method, or arguments or a result of the wrong kind.
class JavaCallError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class IJavaPlugin {
public:
  virtual ~IJavaPlugin() = default;

  virtual JavaValue Invoke(std::string_view javaClassName, std::string_view methodName, const JavaArguments& args) = 0;
};

class CallJava {
public:
  static constexpr AndroidJavaObject CurrentActivity{};

  explicit CallJava(IJavaPlugin& plugin) : _plugin(plugin) {}

  /// Has each call write a console line before it is made.
  bool LogCalls = false;

  /// `Result` is void, bool, int, std::int64_t or std::string; a missing text reads as the empty one.
  template <class Result = void>
  Result CallStatic(std::string_view javaClassName, std::string_view methodName, const JavaArguments& args = {});

private:
  IJavaPlugin& _plugin;
};

}  // namespace vorlix
