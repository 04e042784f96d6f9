#include "platform/scene/Sprite.h"

#include <QBuffer>
#include <QImageReader>
#include <QQuickImageProvider>
#include <algorithm>
#include <map>
#include <mutex>

namespace vorlix {

struct Sprite::Picture {
  std::string name;
  std::string bytes;
};

namespace {

/// Locked, because Qt asks for an asynchronous image from a thread of its own.
struct Gallery {
  std::mutex mutex;
  std::multimap<std::string, std::weak_ptr<const Sprite::Picture>> pictures;
  std::uint64_t unnamed = 0;
} gallery;

std::shared_ptr<const Sprite::Picture> Find(const std::string& name) {
  const std::lock_guard lock(gallery.mutex);
  for (auto [entry, end] = gallery.pictures.equal_range(name); entry != end; ++entry) {
    if (auto picture = entry->second.lock()) return picture;
  }
  return nullptr;
}

class PictureReader {
public:
  explicit PictureReader(const std::string& bytes) {
    _buffer.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
    _reader.setDevice(&_buffer);
  }

  bool CanRead() {
    return QByteArrayList{"svg", "png", "jpeg"}.contains(_reader.format()) && !_reader.size().isEmpty();
  }

  /// Keeps the picture's proportions; a side of 0 is left free.
  QImage Read(QSize within) {
    constexpr int Free = 4096;
    if (within.width() > 0 || within.height() > 0) {
      const QSize bounds(within.width() > 0 ? within.width() : Free, within.height() > 0 ? within.height() : Free);
      _reader.setScaledSize(_reader.size().scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    return _reader.read();
  }

private:
  QBuffer _buffer;
  QImageReader _reader;
};

/// The pictures drawn lately, so that a screen shown again, or a second one with the same art, is not drawn anew. Those
/// that are on screen cost nothing more here, as a QImage shares its pixels; of the others, it keeps the latest few.
class DrawnPictures {
public:
  static constexpr qsizetype UnshownBytes = 8 << 20;

  QImage Draw(const std::shared_ptr<const Sprite::Picture>& picture, QSize size) {
    const std::lock_guard lock(_mutex);
    const auto found = std::ranges::find_if(
        _drawn, [&](const Drawn& drawn) { return drawn.size == size && drawn.picture.lock() == picture; });
    if (found != _drawn.end()) {
      std::rotate(_drawn.begin(), found, found + 1);
      return _drawn.front().image;
    }
    _drawn.insert(_drawn.begin(), {picture, size, PictureReader(picture->bytes).Read(size)});
    Trim();
    return _drawn.front().image;
  }

private:
  struct Drawn {
    std::weak_ptr<const Sprite::Picture> picture;
    QSize size;
    QImage image;
  };

  /// Drops the pictures of sprites that have gone, and the oldest unshown ones beyond the budget.
  void Trim() {
    std::erase_if(_drawn, [](const Drawn& drawn) { return drawn.picture.expired(); });
    qsizetype unshown = 0;
    std::erase_if(_drawn, [&](const Drawn& drawn) {
      if (!drawn.image.isDetached()) return false;
      unshown += drawn.image.sizeInBytes();
      return unshown > UnshownBytes;
    });
  }

  std::mutex _mutex;
  // The latest first.
  std::vector<Drawn> _drawn;
};

class Provider final : public QQuickImageProvider {
public:
  Provider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& name, QSize* size, const QSize& requestedSize) override {
    // A layout on its way somewhere can ask for a negative side; there is nothing to draw until it gets there.
    const bool drawable = requestedSize.width() >= 0 && requestedSize.height() >= 0;
    const auto picture = drawable ? Find(name.toStdString()) : nullptr;
    const QImage image = picture ? _drawn.Draw(picture, requestedSize) : QImage();
    *size = image.size();
    return image;
  }

private:
  DrawnPictures _drawn;
};

}  // namespace

Sprite Sprite::FromBytes(std::string bytes, std::string name) {
  Sprite sprite;
  if (!PictureReader(bytes).CanRead()) return sprite;

  const std::lock_guard lock(gallery.mutex);
  if (name.empty()) name = "unnamed/" + std::to_string(++gallery.unnamed);
  sprite._picture = std::make_shared<const Picture>(Picture{name, std::move(bytes)});
  std::erase_if(gallery.pictures, [](const auto& entry) { return entry.second.expired(); });
  gallery.pictures.emplace(std::move(name), sprite._picture);
  return sprite;
}

Sprite Sprite::Named(const std::string& name) {
  Sprite sprite;
  sprite._picture = Find(name);
  return sprite;
}

std::string Sprite::Url() const {
  return _picture ? std::string("image://") + ProviderName + "/" + _picture->name : "";
}

std::string_view Sprite::Bytes() const {
  return _picture ? std::string_view(_picture->bytes) : "";
}

QQmlImageProviderBase* Sprite::NewProvider() {
  return new Provider;
}

}  // namespace vorlix
