// The stand-in for the delivery network: bundles, their hash files and loose pictures.
#pragma once

#include <filesystem>

#include "platform/net/Http.h"

namespace vorlix::sandbox {

/// The file below the folder that a still escaped path such as "/pictures/a.svg" names. No path leaves the folder.
HttpResponse ServeAsset(const std::filesystem::path& folder, std::string_view path);

}  // namespace vorlix::sandbox
