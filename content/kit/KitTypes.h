// What the kit's QML cannot do by itself.
#pragma once

#include "platform/scene/Widgets.h"

namespace vorlix {

class SoundEffects;

/// Shows the picture of a loaded bundle that `asset` names, or whichever sprite its view sets.
class AssetSpriteView : public SpriteView {
  Q_OBJECT
  SHOWN(QString, asset, {})

protected:
  void componentComplete() override;

private:
  void ShowAsset();
};

/// Shows a compiled-in SVG file with `color` in place of its "currentColor".
class TintedSpriteView : public SpriteView {
  Q_OBJECT
  SHOWN(QUrl, file, {})
  SHOWN(QColor, color, QColor(Qt::white))

protected:
  void componentComplete() override;

private:
  void ShowFile();
};

/// `Sound { id: chime; asset: "ui_success" }`, then `chime.play()`. It is silent in a scene without assets.
class Sound : public Component {
  Q_OBJECT
  TUNED(QString, asset, {})
  TUNED(float, volume, 1)

public:
  Q_INVOKABLE void play();

protected:
  void Inject(Container& container) override;

private:
  SoundEffects* _effects = nullptr;
};

/// Writes amounts as the rest of the game does.
class CoinFormatter : public QObject {
  Q_OBJECT

public:
  /// "1,250,000", or "1.2M".
  Q_INVOKABLE QString format(double amount, bool abbreviated) const;
};

}  // namespace vorlix
