#include "platform/scene/Sprite.h"

#include <QBuffer>
#include <QImageReader>
#include <QQuickImageProvider>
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

class Provider final : public QQuickImageProvider {
public:
  Provider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& name, QSize* size, const QSize& requestedSize) override {
    const auto picture = Find(name.toStdString());
    const QImage image = picture ? PictureReader(picture->bytes).Read(requestedSize) : QImage();
    *size = image.size();
    return image;
  }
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
