// The time machine's overlay on the table: the replay button with the shown state's index, previous and next, and
// the player whose view is replayed. It is there only while the time machine is on.
#pragma once

#include <QStringList>

#include "modules/avatars/view/AvatarViews.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class PokerModel;
class PokerTimeMachine;

class PokerTimeMachineView : public Component {
  Q_OBJECT
  WIRED(vorlix::Button*, replayButton)
  WIRED(vorlix::Button*, previousButton)
  WIRED(vorlix::Button*, nextButton)
  /// "R" while live, the replayed state's index while replaying.
  SHOWN(QString, replayText, {})
  SHOWN(QStringList, players, {})
  SHOWN(int, selectedPlayer, 0)
  SHOWN(bool, playersInteractable, false)

public:
  /// A player's choice in the list; the list's own refills call nothing.
  Q_INVOKABLE void ChoosePlayer(int index);
  void Replay();

protected:
  void Inject(Container& container) override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

private:
  void Refresh();
  void UpdateVisibility();

  PokerModel* _model = nullptr;
  PokerTimeMachine* _timeMachine = nullptr;
  Subscriptions _watching;
};

/// Beside a player avatar: while a replay runs, it shows the avatar of the player whose view is replayed.
class TimeMachinePlayerAvatar : public Component {
  Q_OBJECT
  WIRED(vorlix::PlayerAvatarView*, avatar)

protected:
  void Inject(Container& container) override;
  void OnDestroy() override;

private:
  void OnReplayingChanged(bool replaying);
  void ShowReplayedAvatar();

  PokerModel* _model = nullptr;
  PokerTimeMachine* _timeMachine = nullptr;
  Subscription _replaying;
  Subscription _states;
};

}  // namespace vorlix
