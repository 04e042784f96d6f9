/*
 * Reads a named seed file, fills in the asset address and parses the result, with the file's path
 * opening any error.
 */
#include "sandbox/backend/internal/core/Seeds.h"

#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace vorlix::sandbox::backend {

Field Seeds::Load(const std::string& name) const {
  const std::filesystem::path file = _folder / (name + ".json");
  const auto text = files::Read(file);
  if (!text) throw BadField(file.string() + " cannot be read");
  // The address is put into the raw text before parsing, so it must need no JSON escaping.
  return Field::Parse(text::ReplaceAll(*text, "{assets}", _assetsAddress), file.string());
}

}  // namespace vorlix::sandbox::backend
