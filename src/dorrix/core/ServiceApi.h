// The base of every service's table of operations, and the one sender behind them all.
//
//   AsUser<ProfileModel(ProfileModel, UidPath)> postUsersUpdate{this, {"postUsersUpdate", Post,
//   "/users/update/{uid}"}};
//
// declares an operation that is signed as the player, takes a body and a path object, and answers with a ProfileModel.
// It is called like a method: those inputs, the session token (`AsUser` only), a query if there is one, the callback.
//
//   _users.postUsersUpdate({.profile = profile}, {.uid = id}, token, [this](const auto& result) { ... });
#pragma once

#include <array>

#include "dorrix/core/DorrixRequestRunner.h"
#include "dorrix/core/PathObjects.h"
#include "dorrix/json/JsonHelpers.h"

namespace vorlix::dorrix {

using QueryParams = OrderedMap<std::string>;

struct OperationRow {
  std::string_view Name;
  std::string_view Method;
  std::string_view PathTemplate;
  /// Checked in this order. A call that lacks one, or a path value, is logged and goes no further.
  std::array<std::string_view, 3> RequiredKeys{};
  /// The statuses that bring a model, for an operation that has one.
  std::array<int, 2> SuccessCodes{200};
};

enum class PathEscaping {
  /// Everything but letters, digits and "-._~".
  Data,
  /// Keeps what a path segment may hold, such as the colon of a device id.
  Segment,
};

struct ServiceTraits {
  std::string_view Name;
  PathEscaping Escaping = PathEscaping::Data;
  /// Of the development environment that a builder falls back on.
  const char* DefaultStage = "integration";
  const char* DefaultAppId = "";
};

template <SigningMode Mode, class Answer, class... Inputs>
struct Operation;

/// No callback comes after its client has gone, so a service that owns its client may capture `this`.
class ServiceApi {
public:
  /// One call's arguments, without their types.
  struct Arguments {
    JsonValue Path;
    std::string Body;
    std::string SessionToken;
  };

  ServiceApi(const ServiceTraits& traits, DorrixClient client, DorrixRequestRunner& runner);
  ServiceApi(const ServiceApi&) = delete;
  ServiceApi& operator=(const ServiceApi&) = delete;
  virtual ~ServiceApi() = default;

  void SetOperateAsMaster(bool operateAsMaster) { _client.SetOperateAsMaster(operateAsMaster); }

protected:
  static constexpr std::string_view Get = "GET";
  static constexpr std::string_view Post = "POST";
  static constexpr std::string_view Put = "PUT";
  static constexpr std::string_view Delete = "DELETE";

private:
  template <SigningMode, class, class...>
  friend struct Operation;

  template <class Signature>
  struct Signed;
  template <class Answer, class... Inputs>
  struct Signed<Answer(Inputs...)> {
    using App = Operation<SigningMode::App, Answer, Inputs...>;
    using User = Operation<SigningMode::User, Answer, Inputs..., std::string_view>;
    using Master = Operation<SigningMode::Master, Answer, Inputs...>;
  };

  void Send(const OperationRow& row, SigningMode mode, Arguments arguments, const QueryParams& query,
            Callback<DorrixResponse> handler) const;
  /// Has `read` map the body if the status promises a model, and logs whatever keeps the result from having one.
  static void ReadModel(const OperationRow& row, DorrixBaseResult& result, const Action& read);

  PathEscaping _escaping;
  DorrixClient _client;
  DorrixRequestRunner& _runner;
  Lifetime _lifetime;

protected:
  template <class Signature>
  using AsApp = typename Signed<Signature>::App;
  template <class Signature>
  using AsUser = typename Signed<Signature>::User;
  template <class Signature>
  using AsMaster = typename Signed<Signature>::Master;
};

/// A row with its types. `Answer` is void for an operation without a model, which calls back silently on any status.
template <SigningMode Mode, class Answer, class... Inputs>
struct Operation {
  using Result = std::conditional_t<std::is_void_v<Answer>, DorrixBaseResult, DorrixResult<Answer>>;

  const ServiceApi* Api;
  OperationRow Row;

  void operator()(const Inputs&... inputs, const QueryParams& query, Callback<const Result&> callback) const {
    ServiceApi::Arguments arguments;
    (Collect(inputs, arguments), ...);
    Api->Send(Row, Mode, std::move(arguments), query,
              [row = Row, callback = std::move(callback)](DorrixResponse response) {
                Call(callback, ResultOf(row, std::move(response)));
              });
  }

  void operator()(const Inputs&... inputs, Callback<const Result&> callback) const {
    (*this)(inputs..., {}, std::move(callback));
  }

private:
  template <class Input>
  static void Collect(const Input& input, ServiceApi::Arguments& arguments) {
    if constexpr (std::is_same_v<Input, std::string_view>) {
      arguments.SessionToken = input;
    } else if constexpr (requires { Input::IsPathObject; }) {
      arguments.Path = JsonHelpers::JsonPreSerialize(input);
    } else {
      arguments.Body = JsonHelpers::Serialize(input);
    }
  }

  static Result ResultOf(const OperationRow& row, DorrixResponse response) {
    Result result;
    result.Response = std::move(response);
    if constexpr (!std::is_void_v<Answer>) {
      ServiceApi::ReadModel(row, result,
                            [&result] { result.Model = JsonHelpers::AutoDeserialize<Answer>(result.Response.Json); });
    }
    return result;
  }
};

}  // namespace vorlix::dorrix
