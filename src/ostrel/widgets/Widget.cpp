/*
 * Registers a widget with the service on injection and answers questions from the JSON placement
 * in the feature configuration. Nothing parsed is kept: each question goes back through
 * RetrieveConfiguration, so a changed placement counts from the next question on. AddToContainer
 * finds the asset id the same way, has the asset service instantiate it under the container and
 * puts the new object at its index.
 */
#include "ostrel/widgets/Widget.h"

#include "dorrix/json/JsonParser.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/widgets/view/WidgetPlacement.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

using dorrix::JsonValue;

const JsonValue& Required(const JsonValue& element, const std::string& key) {
  if (element[key].IsNull()) throw std::invalid_argument("A widget's placement lacks its " + key);
  return element[key];
}

// The value is read as text, so 1 and "1" both pass, while "first" throws.
int RequiredInteger(const JsonValue& element, const std::string& key) {
  const std::optional<int> number = text::Parse<int>(text::Trim(Required(element, key).ToString()));
  if (!number) throw std::invalid_argument("A widget's " + key + " is not a whole number");
  return *number;
}

WidgetConfiguration ReadConfiguration(const JsonValue& element, IWidget& widget) {
  return {.ContainerID = Required(element, "ContainerID").ToString(),
          .Weight = RequiredInteger(element, "Weight"),
          .Position = RequiredInteger(element, "Position"),
          .WidgetObject = Required(element, "Object").ToString(),
          .Widget = &widget,
          .Enabled = Required(element, "Enabled").ToBool()};
}

// Returns a copy, because callers pass a temporary list that is gone after the call.
std::optional<WidgetConfiguration> EntryFor(const std::vector<WidgetConfiguration>& entries, const std::string& id) {
  const auto found = std::ranges::find(entries, id, &WidgetConfiguration::ContainerID);
  return found == entries.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void Widget::Inject(Container& container) {
  Feature::Inject(container);
  _assetsService = &container.Get<IAssetLoadingService>();
  auto& widgetsService = container.Get<IWidgetService>();
  widgetsService.RegisterWidget(*this);
  // Runs when the registration ends, so the service must outlive the widget.
  _registration =
      Subscription([&widgetsService, &widget = static_cast<IWidget&>(*this)] { widgetsService.RemoveWidget(widget); });
}

std::vector<WidgetConfiguration> Widget::RetrieveConfiguration() {
  const std::optional<std::string> placement = _featureConfig->TryGetConfigValueAsString(WidgetConfigurationFeature());
  // No placement at all is no error: the widget is simply in no container.
  if (!placement) return {};
  const JsonValue parsed = dorrix::JsonParser::Deserialize(*placement);
  const auto* const elements = parsed.As<dorrix::JsonList>();
  if (!elements) throw std::invalid_argument(WidgetConfigurationFeature() + " is not a JSON array");

  std::vector<WidgetConfiguration> variations;
  for (const JsonValue& element : *elements) {
    WidgetConfiguration entry = ReadConfiguration(element, *this);
    // The container's id is the key of every lookup, and EntryFor would never reach a second entry
    // with the same id.
    if (EntryFor(variations, entry.ContainerID)) {
      throw std::invalid_argument("A widget is placed twice in " + entry.ContainerID);
    }
    variations.push_back(std::move(entry));
  }
  return variations;
}

bool Widget::IsAvailableForContainer(const std::string& containerID) {
  // Read before the switch is checked, so a malformed placement throws even for an inactive
  // widget.
  const auto entry = EntryFor(RetrieveConfiguration(), containerID);
  return IsActive() && entry && entry->Enabled;
}

std::optional<WidgetConfiguration> Widget::GetConfiguration(const std::string& containerID) {
  return IsAvailableForContainer(containerID) ? EntryFor(RetrieveConfiguration(), containerID) : std::nullopt;
}

std::vector<std::string> Widget::AssociatedContainers() {
  std::vector<std::string> ids;
  for (const WidgetConfiguration& entry : RetrieveConfiguration()) ids.push_back(entry.ContainerID);
  return ids;
}

void Widget::AddToContainer(IWidgetContainer& container, int index, Action onFinishCallback) {
  // Throws if the placement has no entry for this container. Neither the switch nor Enabled is
  // checked here, so the caller chooses beforehand.
  const std::string assetId = EntryFor(RetrieveConfiguration(), container.WidgetContainerID()).value().WidgetObject;
  // The object lies within the container, so the container is there for as long as the object is.
  _assetsService->InstantiatePrefab(assetId, container.ContainerTransform(),
                                    [&container, index, onFinishCallback](QQuickItem* object) {
                                      // Placement comes before the callback, because the callback
                                      // may start another repaint, which removes this very object.
                                      PlaceInContainer(*object, container, index);
                                      Call(onFinishCallback);
                                    });
}

}  // namespace vorlix
