#include "platform/vendors/billing/view/PaymentSheetView.h"

#include <fmt/format.h>

#include "platform/runtime/Application.h"
#include "platform/runtime/Console.h"
#include "platform/scene/Scene.h"

namespace vorlix {

void PaymentSheetView::Ask(const std::string& title, double amount, const std::string& currency,
                           Callback<Answer> answer) {
  productTitle = ToQt(title);
  price = ToQt(fmt::format("{:.2f} {}", amount, currency));
  _answer = std::move(answer);
}

// Late, so that whatever the cancellation uncovers does not hear the same key press.
void PaymentSheetView::LateUpdate() {
  if (GetScene().Services().Get<Application>().BackKeyDown()) Cancel();
}

void PaymentSheetView::Respond(Answer answer) {
  if (!_answer) return;
  Destroy();
  RunIsolated([&] { Call(std::exchange(_answer, {}), answer); });
}

}  // namespace vorlix
