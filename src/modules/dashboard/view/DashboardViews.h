// The dashboard's shell: its tab menu, its back key, and the sub-screen that it opens on.
#pragma once

#include "platform/scene/Animator.h"

namespace vorlix {

class IBackButtonProxy;
class IOrchestrator;
class IScreenManager;
class ISubScreenSelector;
class SignalBus;

class AnimatorBasedMenuView : public Component {
  Q_OBJECT
  WIRED(vorlix::Animator*, menuAnimator)
  TUNED(QString, selectionParameterName, QStringLiteral("SubMenuSelection"))
  /// Each entry's label, with the value that it gives the animator's parameter.
  WIRED(QVariantMap, entries)

public:
  int GetMenuEntry() const;
  void SelectMenuEntry(int entry);
  Q_INVOKABLE void SelectMenuEntry(const QString& label);

protected:
  void Inject(Container& container) override;

private:
  void Select(int entry, bool entersPokerLobby);

  SignalBus* _bus = nullptr;
};

/// The back key leads to the main tab, and from there out of the game.
class DashboardBackButtonBehaviour : public Component {
  Q_OBJECT
  WIRED(vorlix::AnimatorBasedMenuView*, menu)
  TUNED(int, mainMenuEntry, 0)

protected:
  void Inject(Container& container) override;
  void Start() override;

private:
  void ListenToBackKey();
  void OnBackKey();

  Container* _services = nullptr;
  Subscription _backKey;
};

/// Holds the spinner until the sub-screen named by the orchestrator's last payload is open.
class DashboardSubscreenSelectorView : public Component {
  Q_OBJECT

protected:
  void Inject(Container& container) override;

private:
  void OpenRequestedSubscreen(const std::string& shown);

  ISubScreenSelector* _selector = nullptr;
  IOrchestrator* _orchestrator = nullptr;
  IScreenManager* _screens = nullptr;
  Subscription _nextChange;
};

}  // namespace vorlix
