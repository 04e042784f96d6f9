/*
 * Builds an analytics event from a group, an optional code and subcode and a map of attributes,
 * and renders it as text. Build turns a plain list into numbered attributes and then uses the
 * constructor. ToString puts the name from GetUniqueId in front of the attributes.
 */
#include "ostrel/analytics/AnalyticSignal.h"

#include <fmt/format.h>

namespace vorlix {

AnalyticSignal::AnalyticSignal(std::string group, std::optional<std::string> code, std::optional<std::string> subcode,
                               AnalyticData data, bool requireLocation)
    : EventGroup(std::move(group)),
      EventCode(std::move(code)),
      EventSubcode(std::move(subcode)),
      RequireLocation(requireLocation),
      Data(std::move(data)) {}

// An empty list gives a signal without attributes. The constructor's default leaves
// RequireLocation false.
AnalyticSignal AnalyticSignal::Build(std::string group, std::optional<std::string> code,
                                     std::optional<std::string> subcode, const std::vector<std::string>& data) {
  AnalyticData attributes;
  for (std::size_t index = 0; index < data.size(); ++index)
    attributes.Append(fmt::format("data{}", index), data[index]);
  return {std::move(group), std::move(code), std::move(subcode), std::move(attributes)};
}

// A subcode without a code moves up into the code's place: group POKER with only subcode X gives
// "POKER-X".
std::string AnalyticSignal::GetUniqueId() const {
  std::string id = EventGroup;
  if (EventCode) id += "-" + *EventCode;
  if (EventSubcode) id += "-" + *EventSubcode;
  return id;
}

// Entries are joined with ";" and a space precedes the last bracket, so a signal STARTUP without
// data reads "STARTUP [ ]".
std::string AnalyticSignal::ToString() const {
  std::vector<std::string> entries;
  for (const auto& [key, value] : Data) entries.push_back(fmt::format("[{}, {}]", key, value.ToString()));
  return fmt::format("{} [{} ]", GetUniqueId(), fmt::join(entries, ";"));
}

}  // namespace vorlix
