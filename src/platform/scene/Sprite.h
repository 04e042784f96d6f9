// A picture that QML can show by its address.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class QQmlImageProviderBase;

namespace vorlix {

/// Copies share the picture, and its address works for as long as one of them lives. An SVG is drawn anew for each
/// size that is asked for. This header needs no Qt, so services may hold sprites.
class Sprite {
public:
  static constexpr const char* ProviderName = "sprites";

  Sprite() = default;

  /// Takes an SVG, PNG or JPEG file; anything else gives an empty sprite. With a name, such as an asset id, the address
  /// is "image://sprites/<name>".
  static Sprite FromBytes(std::string bytes, std::string name = {});
  /// The living sprite of that name, or an empty one.
  static Sprite Named(const std::string& name);

  explicit operator bool() const { return _picture != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Empty for an empty sprite.
  std::string Url() const;
  std::string_view Bytes() const;

  static QQmlImageProviderBase* NewProvider();
  /// From now on, drawings are also kept in that folder while it exists, and taken from there; an empty path keeps them
  /// in memory only.
  static void KeepDrawingsIn(std::filesystem::path folder);

  struct Picture;

private:
  std::shared_ptr<const Picture> _picture;
};

}  // namespace vorlix
