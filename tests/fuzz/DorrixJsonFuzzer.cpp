// The backend's answers: the JSON reader, the mapping onto models, dates, and the masking of a body for the log.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "dorrix/core/SecurityUtil.h"
#include "dorrix/json/JsonHelpers.h"
#include "dorrix/store/StoreModels.h"

using namespace vorlix::dorrix;

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

template <class Model>
void MapOnto(const JsonValue& tree) {
  try {
    JsonHelpers::Serialize(JsonHelpers::FromTree<Model>(tree));
  } catch (const JsonMappingError&) {
    // The one way in which an answer may be refused.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const JsonValue tree = JsonParser::Deserialize(text);
  Require(nlohmann::json::accept(JsonParser::Serialize(tree)));
  MapOnto<StoreV1OrderModel>(tree);
  MapOnto<StoreV1ResponseGrantModel>(tree);

  if (const auto date = DateTime::Parse(text)) Require(DateTime::Parse(date->ToIsoString()) == date);
  SecurityUtil::MaskSecrets(text);
  StringParser::ParseJson(text);
  return 0;
}
