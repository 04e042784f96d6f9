// Whole-file reads and writes, and the folders the game keeps its files in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorlix {

struct DataFolders {
  /// The player's own files. It exists.
  std::filesystem::path Persistent;
  /// Files that can be fetched again.
  std::filesystem::path Cache;
  /// Read-only files that ship with the game.
  std::filesystem::path StreamingAssets;

  /// Keeps everything below `root`, or under the XDG folders when that is empty. Throws when it cannot be written.
  static DataFolders Open(const std::filesystem::path& root, std::string_view programName);
};

/// The folder of the built content: "share", beside the folder of the running program.
std::filesystem::path SharedContentFolder();

namespace files {

enum class Access { Everyone, OwnerOnly };

std::optional<std::string> Read(const std::filesystem::path& file);
/// Writes aside and renames, so a reader finds the old file or the new one. Creates missing folders; throws on failure.
void Write(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Everyone);
/// Whether a name from outside is safe as one path segment: letters, digits, "_", "-", "." and spaces; no leading dot.
bool IsPlainName(std::string_view name);

}  // namespace files
}  // namespace vorlix
