#include "platform/scene/Sprite.h"

#include <fmt/format.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QQuickImageProvider>
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/storage/Files.h"

namespace vorlix {

struct Sprite::Picture {
  std::string name;
  std::string bytes;
  /// Names its drawings on disk.
  std::size_t digest = std::hash<std::string_view>{}(bytes);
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

/// A compiled-in picture by its resource path, such as "file/vorlix/content/kit/art/logo.svg", so that it is drawn and
/// kept like the others. Read once and kept, as the build's files never change.
std::shared_ptr<const Sprite::Picture> CompiledIn(const std::string& name) {
  constexpr std::string_view Prefix = "file/";
  if (!name.starts_with(Prefix)) return nullptr;
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Sprite::Picture>, std::less<>> read;
  const std::lock_guard lock(mutex);
  auto& picture = read[name];
  if (!picture) {
    QFile file(":/" + QString::fromStdString(name.substr(Prefix.size())));
    std::string bytes = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    if (PictureReader(bytes).CanRead())
      picture = std::make_shared<const Sprite::Picture>(Sprite::Picture{.name = name, .bytes = std::move(bytes)});
  }
  return picture;
}

/// Drawings kept on disk, so that a returning player's screens are not drawn again: a picture's own bytes and the size
/// name a file, and a file that does not hold what its name says is drawn anew and replaced.
class DrawingFiles {
public:
  static constexpr std::uintmax_t MaxBytes = 32 << 20;

  void KeepIn(std::filesystem::path folder) { _folder = std::move(folder); }

  QImage Read(const Sprite::Picture& picture, QSize size) const {
    if (_folder.empty()) return {};
    const auto bytes = files::Read(FileOf(picture, size));
    Header header{};
    if (!bytes || bytes->size() < sizeof header) return {};
    std::memcpy(&header, bytes->data(), sizeof header);
    const auto format = static_cast<QImage::Format>(header.format);
    if (header.magic != Magic || header.digest != picture.digest || header.requestedWidth != size.width() ||
        header.requestedHeight != size.height() || format <= QImage::Format_Invalid ||
        format >= QImage::NImageFormats || header.width <= 0 || header.height <= 0) {
      return {};
    }
    QImage image(header.width, header.height, format);
    if (image.isNull() || bytes->size() != sizeof header + static_cast<std::size_t>(image.sizeInBytes())) return {};
    std::memcpy(image.bits(), bytes->data() + sizeof header, static_cast<std::size_t>(image.sizeInBytes()));
    return image;
  }

  /// Quietly keeps nothing where the folder cannot be written: the picture is only drawn again next time.
  void Write(const Sprite::Picture& picture, QSize size, const QImage& image) const {
    // Only into a folder that is there: one that has gone is not made again.
    std::error_code failed;
    if (_folder.empty() || image.isNull() || !std::filesystem::is_directory(_folder, failed)) return;
    const Header header{.magic = Magic,
                        .format = static_cast<std::int32_t>(image.format()),
                        .requestedWidth = size.width(),
                        .requestedHeight = size.height(),
                        .width = image.width(),
                        .height = image.height(),
                        .digest = picture.digest};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes()));
    try {
      files::Write(FileOf(picture, size), bytes);
      Trim();
    } catch (const std::exception&) {}
  }

private:
  static constexpr std::uint32_t Magic = 0x31445856;  // "VXD1"

  struct Header {
    std::uint32_t magic;
    std::int32_t format;
    std::int32_t requestedWidth;
    std::int32_t requestedHeight;
    std::int32_t width;
    std::int32_t height;
    std::uint64_t digest;
  };

  std::filesystem::path FileOf(const Sprite::Picture& picture, QSize size) const {
    return _folder / fmt::format("{:016x}-{}x{}.drawing", picture.digest, size.width(), size.height());
  }

  /// Drops the oldest drawings beyond the budget.
  void Trim() const {
    std::error_code failed;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> drawings;
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, failed)) {
      total += entry.file_size(failed);
      drawings.emplace_back(entry.last_write_time(failed), entry.path());
    }
    std::ranges::sort(drawings);
    for (const auto& [written, file] : drawings) {
      if (total <= MaxBytes) break;
      total -= std::filesystem::file_size(file, failed);
      std::filesystem::remove(file, failed);
    }
  }

  std::filesystem::path _folder;
};

/// The pictures drawn lately, so that a screen shown again, or a second one with the same art, is not drawn anew. Those
/// that are on screen cost nothing more here, as a QImage shares its pixels; of the others, it keeps the latest few.
class DrawnPictures {
public:
  static constexpr qsizetype UnshownBytes = 8 << 20;

  void KeepOnDiskIn(std::filesystem::path folder) {
    const std::lock_guard lock(_mutex);
    _files.KeepIn(std::move(folder));
  }

  QImage Draw(const std::shared_ptr<const Sprite::Picture>& picture, QSize size) {
    const std::lock_guard lock(_mutex);
    const auto found = std::ranges::find_if(
        _drawn, [&](const Drawn& drawn) { return drawn.size == size && drawn.picture.lock() == picture; });
    if (found != _drawn.end()) {
      std::rotate(_drawn.begin(), found, found + 1);
      return _drawn.front().image;
    }
    QImage image = _files.Read(*picture, size);
    if (image.isNull()) {
      image = PictureReader(picture->bytes).Read(size);
      _files.Write(*picture, size, image);
    }
    _drawn.insert(_drawn.begin(), {picture, size, std::move(image)});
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
  DrawingFiles _files;
};

/// Shared by the providers of all engines, as the sprites are.
DrawnPictures drawings;

class Provider final : public QQuickImageProvider {
public:
  Provider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& name, QSize* size, const QSize& requestedSize) override {
    // A layout on its way somewhere can ask for a negative side; there is nothing to draw until it gets there.
    const bool drawable = requestedSize.width() >= 0 && requestedSize.height() >= 0;
    const std::string key = name.toStdString();
    auto picture = drawable ? Find(key) : nullptr;
    if (drawable && !picture) picture = CompiledIn(key);
    const QImage image = picture ? drawings.Draw(picture, requestedSize) : QImage();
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
  sprite._picture = std::make_shared<const Picture>(Picture{.name = name, .bytes = std::move(bytes)});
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

void Sprite::KeepDrawingsIn(std::filesystem::path folder) {
  drawings.KeepOnDiskIn(std::move(folder));
}

QQmlImageProviderBase* Sprite::NewProvider() {
  return new Provider;
}

}  // namespace vorlix
