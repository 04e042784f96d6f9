// The one dialog that serves for messages, questions, choices, framed content and a line of input.
#pragma once

#include "ostrel/screens/view/PopupScreenView.h"

namespace vorlix {

enum class MultiusePopUpType { OneButton, TwoButtons, ThreeButtons, TextAndImage, TextInput };

struct MultiusePopUpParams {
  MultiusePopUpType Type = MultiusePopUpType::OneButton;
  std::string Title;
  std::string Text;
  std::string LeftButtonText;
  std::string RightButtonText;
  std::string SmallButton1Text;
  std::string SmallButton2Text;
  ObjectRef MiddleGameObject;
  Action LeftButtonClicked;
  Action RightButtonClicked;
  Action SmallButton1Clicked;
  Action SmallButton2Clicked;
  /// Called when the popup is destroyed, however it closes.
  Action Closed;
  bool HasSeparatedCloseButton = false;
  std::string FootNote;
  Action CloseButtonClicked;
  /// The back key presses the right button of a two-button dialog in place of the left one.
  bool BackKeyAnswersYes = false;
  std::string InputText;
  std::string InputTextPlaceholder;
  /// Follows `RightButtonClicked`.
  Callback<const std::string&> InputTextCallback;
};

/// Counts the scene's dialogs, so that each is drawn above all earlier ones.
struct MultiusePopUpLayer {
  int Current = 0;
};

/// Any element may be missing from the template.
class MultiusePopUpView : public PopupScreenView {
  Q_OBJECT
  TUNED(vorlix::Label*, popUpTitle, nullptr)
  TUNED(vorlix::Label*, popUpTextArea, nullptr)
  TUNED(vorlix::Label*, popUpFootNote, nullptr)
  TUNED(vorlix::InputField*, popUpInputText, nullptr)
  TUNED(QQuickItem*, gameObjectContainer, nullptr)
  TUNED(vorlix::Button*, buttonLeft, nullptr)
  TUNED(vorlix::Button*, buttonRight, nullptr)
  TUNED(vorlix::Button*, buttonSmall1, nullptr)
  TUNED(vorlix::Button*, buttonSmall2, nullptr)
  /// In the template's own reference units.
  SHOWN(int, topPadding, 0)
  SHOWN(QSizeF, textAreaSize, {})

public:
  using PopUpType = MultiusePopUpType;

  MultiusePopUpView();

  /// Anything but a `MultiusePopUpParams` is an error.
  void SetParams(const std::any& paramsObject) override;

  PopUpType Type() const { return _currentParams.Type; }
  void SetType(PopUpType type);

protected:
  void Inject(Container& container) override;
  void OnDestroy() override;

private:
  void CloseOnClick(Button* button, const Action& callback);
  void Confirm();
  void ShowTexts();
  void ShowContent();

  MultiusePopUpParams _currentParams;
  MultiusePopUpLayer* _layer = nullptr;
};

}  // namespace vorlix
