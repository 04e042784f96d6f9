/*
 * Fills the kit's sprite views, plays its sounds and writes its amounts. Both views wait until QML
 * has set their properties, show their picture once, and show it again at each change; a picture
 * that cannot be found gives a QML warning.
 */
#include "content/kit/KitTypes.h"

#include <QFile>
#include <QQmlInfo>

#include "ostrel/assets/SoundEffects.h"
#include "ostrel/utils/FormattingTools.h"

namespace vorlix {
namespace {

// The name joins path and colour, so "/a.svg" in white is kept as "tinted/a.svg/ffffff" and a
// second view shares that sprite. An unreadable file gives an empty sprite, at which ShowFile
// warns.
Sprite Tinted(const QUrl& file, const QColor& color) {
  const std::string name = ("tinted" + file.path() + "/" + color.name().mid(1)).toStdString();
  if (Sprite shared = Sprite::Named(name)) return shared;
  QFile source(":" + file.path());
  if (!source.open(QIODevice::ReadOnly)) return {};
  return Sprite::FromBytes(source.readAll().replace("currentColor", color.name().toUtf8()).toStdString(), name);
}

}  // namespace

void AssetSpriteView::componentComplete() {
  SpriteView::componentComplete();
  connect(this, &AssetSpriteView::assetChanged, this, &AssetSpriteView::ShowAsset);
  // Values set before the connection raised no call, so the first picture needs this one.
  ShowAsset();
}

void AssetSpriteView::ShowAsset() {
  SetSprite(Sprite::Named(asset->toLower().toStdString()));
  if (!GetSprite() && !asset->isEmpty()) qmlWarning(this) << "No loaded bundle holds the picture " << *asset;
}

void TintedSpriteView::componentComplete() {
  SpriteView::componentComplete();
  connect(this, &TintedSpriteView::fileChanged, this, &TintedSpriteView::ShowFile);
  connect(this, &TintedSpriteView::colorChanged, this, &TintedSpriteView::ShowFile);
  ShowFile();
}

void TintedSpriteView::ShowFile() {
  SetSprite(file->isEmpty() ? Sprite() : Tinted(file, color));
  if (!GetSprite() && !file->isEmpty()) qmlWarning(this) << "There is no picture " << file->toString();
}

void Sound::Inject(Container& container) {
  // Stays null in a scene without sound effects, which play() checks.
  _effects = container.TryGet<SoundEffects>();
}

void Sound::play() {
  if (_effects && !asset.isEmpty()) _effects->Play(asset.toStdString(), volume);
}

QString CoinFormatter::format(double amount, bool abbreviated) const {
  // Rounds halves away from zero: 2.5 becomes 3.
  const std::int64_t whole = std::llround(amount);
  return ToQt(abbreviated ? FormattingTools::FormatTBMKC(whole) : FormattingTools::FormatCoins(whole));
}

}  // namespace vorlix
