// Stand-ins for scenes that are to load nothing.
#pragma once

#include <stdexcept>

#include "ostrel/assets/IImageLoadingService.h"

namespace vorlix {

class Container;

/// Binds nothing.
struct AssetLoadingMockMonoInstaller {
  std::vector<std::string> LoadedBundles;

  void InstallBindings(Container&) const {}
};

/// Makes any use of pictures an error.
class ImageLoadingServiceMock final : public IImageLoadingService {
public:
  void DownloadImage(const std::string&, const std::string&, Callback<Sprite>, bool, bool) override { Refuse(); }
  void DownloadImages(const std::vector<std::string>&, const std::string&, Callback<const SpritesByUrl&>, bool,
                      bool) override {
    Refuse();
  }
  void CleanCache() override { Refuse(); }
  void CleanServiceFolder(const std::string&) override { Refuse(); }

private:
  [[noreturn]] static void Refuse() { throw std::logic_error("The method or operation is not implemented."); }
};

}  // namespace vorlix
