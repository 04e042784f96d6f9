/*
 * Passes each link clicked in the label to the device; with no label found, it subscribes to
 * nothing.
 */
#include "ostrel/controls/view/RichTextLink.h"

namespace vorlix {

void RichTextLink::Inject(Container& container) {
  if (!label) label = ComponentAbove<Label>(this);
  if (!label) return;
  _subscriptions += label->LinkClicked.Subscribe(
      [&device = container.Get<IDevice>()](const std::string& url) { device.OpenUrl(url); });
}

}  // namespace vorlix
