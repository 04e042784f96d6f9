/*
 * Shows one campaign message and reports the player's choice once: Show fills the displayed
 * properties and keeps the callback, and Press takes the sheet away and hands over the index.
 */
#include "platform/vendors/messaging/view/InAppMessageSheetView.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Console.h"
#include "platform/scene/Scene.h"

namespace vorlix {

void InAppMessageSheetView::Show(const std::string& heading, const std::string& text,
                                 const std::vector<std::string>& labels, Callback<std::size_t> pressed) {
  QStringList names;
  for (const std::string& label : labels) names.push_back(ToQt(label));
  title = ToQt(heading);
  body = ToQt(text);
  buttons = names;
  _pressed = std::move(pressed);
}

void InAppMessageSheetView::Close() {
  _pressed = {};
  Destroy();
}

void InAppMessageSheetView::Press(int index) {
  // Empty before Show, after Close and after a first press, so such presses are ignored.
  if (!_pressed) return;
  Destroy();
  // With two buttons, -1 from the back key becomes 2, which no button has.
  const auto chosen = index < 0 ? static_cast<std::size_t>(buttons->size()) : static_cast<std::size_t>(index);
  RunIsolated([&] { Call(std::exchange(_pressed, {}), chosen); });
}

// Late, so that whatever the message uncovers does not hear the same key press.
void InAppMessageSheetView::LateUpdate() {
  if (GetScene().Services().Get<Application>().BackKeyDown()) Press(-1);
}

}  // namespace vorlix
