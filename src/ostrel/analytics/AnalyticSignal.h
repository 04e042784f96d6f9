// One analytics event on its way to the backend: its names and a flat map of attributes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dorrix/json/JsonValue.h"

namespace vorlix {

/// The attributes of an event, in the order in which they were added.
using AnalyticData = dorrix::JsonMap;

struct AnalyticSignal {
  AnalyticSignal(std::string group, std::optional<std::string> code, std::optional<std::string> subcode,
                 AnalyticData data = {}, bool requireLocation = false);

  /// A signal whose data holds each text under "data0", "data1" and so on.
  static AnalyticSignal Build(std::string group, std::optional<std::string> code, std::optional<std::string> subcode,
                              const std::vector<std::string>& data);

  /// "GROUP-CODE-SUBCODE", leaving out what is absent.
  std::string GetUniqueId() const;
  std::string ToString() const;

  std::string EventGroup;
  std::optional<std::string> EventCode;
  std::optional<std::string> EventSubcode;
  /// Carried along; no sender reads it.
  bool RequireLocation = false;
  AnalyticData Data;
};

class IAnalyticsService {
public:
  virtual ~IAnalyticsService() = default;

  /// Returns at once: the event is posted later, after every event handed in before it.
  virtual void ProcessAnalyticSignal(const AnalyticSignal& signal) = 0;
};

}  // namespace vorlix
