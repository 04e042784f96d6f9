/*
 * Turns one template into each of the stock dialogs. `Inject` wires the buttons once, and
 * `SetParams` then fills in the texts, shows the parts that the type needs and lifts the popup
 * above earlier ones. A click starts the closing and then runs its callback from `_currentParams`;
 * `Closed` waits for `OnDestroy`.
 */
#include "ostrel/screens/view/MultiusePopUpView.h"

#include "ostrel/screens/SortingOrder.h"
#include "platform/runtime/Console.h"
#include "platform/scene/Scene.h"

namespace vorlix {
namespace {

struct ContentLayout {
  int topPadding;
  QSizeF textArea;
};
// Without content the text gets an area of 800 by 400; with content it shrinks to a strip of 1400
// by 90, nearer the top.
constexpr ContentLayout OnlyTextLayout{140, {800, 400}};
constexpr ContentLayout AdLayout{36, {1400, 90}};

// A template may leave an element out, so null is skipped.
void Show(QQuickItem* element, bool shown) {
  if (element) element->setVisible(shown);
}

void Write(auto* element, const std::string& text) {
  if (element) element->text = text;
}

}  // namespace

MultiusePopUpView::MultiusePopUpView() {
  setZ(SortingOrder::MultiUsePopup);
}

void MultiusePopUpView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _layer = &container.Get<MultiusePopUpLayer>();
  // The handlers refer to fields of `_currentParams`, not to copies. `SetParams` assigns into that
  // same object, so a click finds the callbacks set last.
  CloseOnClick(buttonLeft, _currentParams.LeftButtonClicked);
  CloseOnClick(buttonSmall1, _currentParams.SmallButton1Clicked);
  CloseOnClick(buttonSmall2, _currentParams.SmallButton2Clicked);
  CloseOnClick(closeButton, _currentParams.CloseButtonClicked);
  OnClick(buttonRight, [this] { Confirm(); });
  if (!defaultButton) defaultButton = buttonRight;
  // Enter in the field confirms, as the right button would; once the popup closes, that button hears nothing.
  if (popUpInputText && buttonRight) {
    _subscriptions += popUpInputText->Submitted.Subscribe([this](const std::string&) {
      if (buttonRight->IsActive() && buttonRight->interactable) buttonRight->Press();
    });
  }
}

void MultiusePopUpView::OnDestroy() {
  // The screen manager must hear of the closing, whatever the caller's callback does.
  RunIsolated([this] { Call(_currentParams.Closed); });
  PopupScreenView::OnDestroy();
}

void MultiusePopUpView::SetParams(const std::any& paramsObject) {
  // Throws `std::bad_any_cast` if the popup is handed any other type.
  _currentParams = std::any_cast<const MultiusePopUpParams&>(paramsObject);
  SetType(_currentParams.Type);
  ShowTexts();
  Show(closeButton, _currentParams.HasSeparatedCloseButton);
  // The shared counter puts each later dialog one step higher: from a z of 10'000, a count going
  // from 2 to 3 gives 10'003.
  setZ(z() + ++_layer->Current);
}

void MultiusePopUpView::SetType(PopUpType type) {
  _currentParams.Type = type;
  const bool hasLeft = type == PopUpType::TwoButtons || type == PopUpType::TextInput;
  const bool hasSmall = type == PopUpType::ThreeButtons;
  Show(buttonRight, true);
  Show(buttonLeft, hasLeft);
  Show(buttonSmall1, hasSmall);
  Show(buttonSmall2, hasSmall);
  Show(popUpInputText, type == PopUpType::TextInput);
  const bool backCloses = _currentParams.HasSeparatedCloseButton || hasSmall;
  const bool backAnswersLeft = hasLeft && !_currentParams.BackKeyAnswersYes;
  // A separate close button or three buttons map the back key to `closeButton`. Otherwise two
  // buttons or a text field give the left one, unless back answers yes, and a lone button the
  // right one.
  SetMappedBackButton(backCloses ? closeButton : backAnswersLeft ? buttonLeft : buttonRight);
  ShowContent();
}

void MultiusePopUpView::CloseOnClick(Button* button, const Action& callback) {
  OnClick(button, [this, &callback] {
    StartClosePopup();
    Call(callback);
  });
}

void MultiusePopUpView::Confirm() {
  StartClosePopup();
  Call(_currentParams.RightButtonClicked);
  // Runs for every type if the template has the field, so only a dialog that sets
  // `InputTextCallback` hears the text.
  if (popUpInputText) Call(_currentParams.InputTextCallback, popUpInputText->Text());
}

void MultiusePopUpView::ShowTexts() {
  Write(popUpTitle, _currentParams.Title);
  Write(popUpTextArea, _currentParams.Text);
  Write(popUpFootNote, _currentParams.FootNote);
  Write(buttonLeft, _currentParams.LeftButtonText);
  Write(buttonRight, _currentParams.RightButtonText);
  Write(buttonSmall1, _currentParams.SmallButton1Text);
  Write(buttonSmall2, _currentParams.SmallButton2Text);
  Write(popUpInputText, _currentParams.InputText);
  if (popUpInputText) popUpInputText->placeholder = _currentParams.InputTextPlaceholder;
}

void MultiusePopUpView::ShowContent() {
  QQuickItem* const middle = _currentParams.MiddleGameObject;
  const ContentLayout& layout = middle ? AdLayout : OnlyTextLayout;
  topPadding = layout.topPadding;
  textAreaSize = layout.textArea;
  Show(gameObjectContainer, middle != nullptr);
  // Content that is already in the container keeps its position when the type is set again.
  if (!middle || !gameObjectContainer || middle->parentItem() == gameObjectContainer) return;

  // Worked out before `SetParent`, since the mapping starts from the old parent.
  const QPointF worldPosition = GetScene().Root().mapFromItem(middle->parentItem(), middle->position());
  SetParent(*middle, *gameObjectContainer);
  middle->setPosition(worldPosition);
}

}  // namespace vorlix
