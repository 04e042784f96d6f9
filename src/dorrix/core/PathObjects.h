// Path objects: the values for the placeholders of an operation's path. Here are those that several services share.
#pragma once

#include "dorrix/json/JsonModel.h"

/// Makes a struct of `Text` fields a path object: each field fills the placeholder of its name, and each is required.
#define PATH_FIELDS(...)                     \
  static constexpr bool IsPathObject = true; \
  JSON_FIELDS(__VA_ARGS__)

namespace vorlix::dorrix {

struct IdPath {
  Text id;
  PATH_FIELDS(id)
};

struct UserIdPath {
  Text userId;
  PATH_FIELDS(userId)
};

struct KeyPath {
  Text key;
  PATH_FIELDS(key)
};

}  // namespace vorlix::dorrix
