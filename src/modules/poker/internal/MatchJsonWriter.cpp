/*
 * Builds a JSON tree from a record and prints it. Write picks the form by C++ type and recurses
 * through nullable values, nested records and lists. WriteFields drops members that came out null,
 * so an empty optional vanishes while an empty text or list stays.
 */
#include <nlohmann/json.hpp>

#include "dorrix/json/DateTime.h"
#include "modules/poker/MatchJson.h"
#include "modules/poker/internal/MatchFields.h"
#include "platform/runtime/Json.h"

namespace vorlix {
namespace match_json {
namespace {

template <class T>
Json Write(const T& value);

template <Record T>
Json WriteFields(const T& record) {
  // Objects of this Json are ordered lists of pairs: the text follows the order of FieldsOf, and
  // emplace_back does not look for a duplicate key.
  Json::object_t members;
  members.reserve(std::tuple_size_v<decltype(FieldsOf(&record))>);
  const auto writeField = [&](const auto& field) {
    Json value = Write(record.*field.member);
    if (!value.is_null()) members.emplace_back(field.key, std::move(value));
  };
  std::apply([&](const auto&... fields) { (writeField(fields), ...); }, FieldsOf(&record));
  return members;
}

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return value;
  } else if constexpr (std::same_as<T, UtcTime>) {
    return dorrix::DateTime(value).ToIsoString();
  } else if constexpr (Nullable<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (Record<T>) {
    return WriteFields(value);
  } else {
    Json items = Json::array();
    for (const auto& item : value) items.push_back(Write(item));
    return items;
  }
}

}  // namespace
}  // namespace match_json

template <class Record>
std::string WriteMatchJson(const Record& record, bool pretty) {
  // An indent of -1 prints one line. Invalid UTF-8 is replaced, where the default handler would
  // throw.
  return match_json::Write(record).dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

template std::string WriteMatchJson(const GameStateDTO&, bool);
template std::string WriteMatchJson(const PlayerShownCardsDTO&, bool);
template std::string WriteMatchJson(const PokerMatchOptionDTO&, bool);
template std::string WriteMatchJson(const SerializableTimeMachineData&, bool);

}  // namespace vorlix
