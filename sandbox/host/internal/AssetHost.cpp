/*
 * Turns a request path into a file below the asset folder and answers with its bytes, or with a
 * 404 when the path is refused or the file can't be read. Answers own the bytes; the map only
 * watches them, to share one copy among overlapping requests.
 */
#include "sandbox/host/internal/AssetHost.h"

#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "sandbox/backend/Refusal.h"

namespace vorlix::sandbox {
namespace {

std::optional<std::filesystem::path> FileOf(std::filesystem::path file, std::string_view path) {
  if (!path.starts_with('/')) return std::nullopt;
  for (const std::string& segment : text::Split(path.substr(1), '/')) {
    // Decoding follows the split, so an escaped slash, as in "a%2Fb", is judged as part of one
    // name and never separates two.
    const std::string name = text::PercentDecode(segment);
    if (!files::IsPlainName(name)) return std::nullopt;
    file /= name;
  }
  return file;
}

const char* ContentTypeOf(std::string_view path) {
  if (path.ends_with(".svg")) return "image/svg+xml";
  return path.ends_with(".hash") ? "text/plain" : "application/octet-stream";
}

}  // namespace

HttpResponse AssetHost::Serve(std::string_view path) {
  const auto file = FileOf(_folder, path);
  auto bytes = file ? Read(*file) : nullptr;
  if (!bytes) return Refusal(Status::NotFound, "There is no such asset").ToResponse();
  return {.Status = 200, .Headers = {{"Content-Type", ContentTypeOf(path)}}, .SharedBody = std::move(bytes)};
}

std::shared_ptr<const std::string> AssetHost::Read(const std::filesystem::path& file) {
  std::erase_if(_kept, [](const auto& entry) { return entry.second.Bytes.expired(); });
  std::error_code error;
  // Taken before the bytes are read, so a change in between leaves an outdated stamp and leads to
  // another read next time.
  const auto written = std::filesystem::last_write_time(file, error);
  const auto size = error ? 0 : std::filesystem::file_size(file, error);
  if (error) return nullptr;
  Kept& kept = _kept[file];
  auto bytes = kept.Bytes.lock();
  if (!bytes || kept.Written != written || kept.Size != size) {
    auto read = files::Read(file);
    if (!read) return nullptr;
    bytes = std::make_shared<const std::string>(std::move(*read));
    // A new string, so answers still sending the old one are untouched.
    kept = {.Written = written, .Size = size, .Bytes = bytes};
  }
  return bytes;
}

}  // namespace vorlix::sandbox
