// What a request comes back with: the raw answer, the backend's error, and the operation's model.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

/// The last attempt's answer.
struct DorrixResponse {
  /// 0 when no answer came.
  int ResponseCode = 0;
  std::string Json;
};

struct DorrixError {
  int code = 0;
  Text message;
  JSON_FIELDS(code, message)

  /// As JSON.
  std::string ToString() const;
};

/// The result of an operation without a model, and the base of the others.
struct DorrixBaseResult {
  DorrixResponse Response;
  /// The status promised a model, but the body did not hold one. Such a result is a failure.
  bool IsUnreadable = false;

  int ResponseStatusCode() const { return Response.ResponseCode; }
  const std::string& getResponseJson() const { return Response.Json; }
  /// The body read as an error; code 0 when it is none.
  dorrix::DorrixError DorrixError() const;
};

template <class Answer>
struct DorrixResult : DorrixBaseResult {
  /// There only when the status was the operation's own success code: a 204 is judged a success, and has none.
  Nullable<Answer> Model;
};

/// A date as the object {"@ISODate": text}.
struct IsoDateTime {
  IsoTime IsoDate;

  template <class Schema>
  void DescribeJson(Schema& schema) {
    schema.Add("IsoDate", IsoDate, {.Key = "@ISODate"});
  }
};

}  // namespace vorlix::dorrix
