#include "sandbox/host/internal/AssetHost.h"

#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "sandbox/backend/Refusal.h"

namespace vorlix::sandbox {
namespace {

std::optional<std::string> Read(std::filesystem::path file, std::string_view path) {
  if (!path.starts_with('/')) return std::nullopt;
  for (const std::string& segment : text::Split(path.substr(1), '/')) {
    const std::string name = text::PercentDecode(segment);
    if (!files::IsPlainName(name)) return std::nullopt;
    file /= name;
  }
  return files::Read(file);
}

const char* ContentTypeOf(std::string_view path) {
  if (path.ends_with(".svg")) return "image/svg+xml";
  return path.ends_with(".hash") ? "text/plain" : "application/octet-stream";
}

}  // namespace

HttpResponse ServeAsset(const std::filesystem::path& folder, std::string_view path) {
  auto bytes = Read(folder, path);
  if (!bytes) return Refusal(Status::NotFound, "There is no such asset").ToResponse();
  return {.Status = 200, .Body = std::move(*bytes), .Headers = {{"Content-Type", ContentTypeOf(path)}}};
}

}  // namespace vorlix::sandbox
