// The hooks on the lobby's buttons that report where the way to a table began. The button calls `OnClick`.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class PokerModel;
class SignalBus;

/// On the tile that opens the poker lobby.
class PokerTileTrigger : public Component {
  Q_OBJECT

public:
  Q_INVOKABLE void OnClick();

protected:
  void Inject(Container& container) override;

private:
  SignalBus* _bus = nullptr;
};

/// On a tile that opens the stakes or the Sit-n-Go lobby.
class PokerTableConfigurationTrigger : public Component {
  Q_OBJECT

public:
  enum class ConfigMode { SelectYourStakes, SitNGo };
  Q_ENUM(ConfigMode)
  TUNED(ConfigMode, configMode, ConfigMode::SelectYourStakes)

  Q_INVOKABLE void OnClick();

protected:
  void Inject(Container& container) override;

private:
  SignalBus* _bus = nullptr;
};

/// On a quick-play button: it also chooses a ring game of Texas Hold'em with no room options.
class PlayNowTrigger : public Component {
  Q_OBJECT

public:
  /// `fromWhere` is where the button lies.
  Q_INVOKABLE void OnClick(const QString& fromWhere);

protected:
  void Inject(Container& container) override;

private:
  SignalBus* _bus = nullptr;
  PokerModel* _poker = nullptr;
};

}  // namespace vorlix
