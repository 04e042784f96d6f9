#include "debug/mocks/CommerceMocks.h"

#include "ostrel/assets/IImageLoadingService.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {
namespace {

struct PackRow {
  const char* Sku;
  const char* BalanceType;
  std::int64_t BalanceAmount;
  float Price;
  const char* CatalogueId;
};

// Prices are held as a float would hold them: 89.99 is 89.98999786376953.
const std::vector<PackRow> PackTable{
    {"KSTTokensOption1", "chip", 1'500'000'000, 144.2F, "dev_224_8675309140430224908_224"},
    {"KSTTokensOption2", "chip", 672'000'000, 89.99F, "dev_48_8675309130208043809_48"},
    {"KSTTokensOption3", "chip", 252'000'000, 44.99F, "dev_165_8675309130506235405_165"},
    {"KSTTokensOption4", "chip", 81'000'000, 17.99F, "dev_163_8675309130506234519_163"},
    {"KSTTokensOption5", "chip", 30'000'000, 8.99F, "dev_162_8675309130506234044_162"},
    {"KSTTokensOption6", "chip", 15'000'000, 4.49F, "dev_4_8675309120724205302_4"},
    {"KSTGoldOption1", "gold", 3'500, 89.99F, "dev_29_8675309121213000534_29"},
    {"KSTGoldOption2", "gold", 1'400, 44.99F, "dev_1_8675309120724204636_1"},
    {"KSTGoldOption3", "gold", 620, 21.99F, "dev_9_8675309120724204559_9"},
    {"KSTGoldOption4", "gold", 300, 13.99F, "dev_44_8675309130122194452_44"},
    {"KSTGoldOption5", "gold", 200, 8.99F, "dev_8_8675309120724204450_8"},
    {"KSTGoldOption6", "gold", 80, 3.59F, "dev_42_8675309130122193933_42"},
};

std::vector<NativeStoreProductId> BothStores(const std::string& id) {
  return {{id, "GOOGLE_PLAY"}, {id, "APP_STORE"}};
}

ActionType ParseActionType(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, ActionType>, 4> Names{{{"NONE", ActionType::NONE},
                                                                          {"DISCOUNT", ActionType::DISCOUNT},
                                                                          {"FIXED_AMOUNT", ActionType::FIXED_AMOUNT},
                                                                          {"BONUS", ActionType::BONUS}}};
  const auto found = std::ranges::find(Names, name, &std::pair<std::string_view, ActionType>::first);
  return found == Names.end() ? ActionType::NONE : found->second;
}

/// The picture types of a store promotion, in the order in which they are fetched.
const std::vector<ImageType> StoreImageTypes{ImageType::SHOP, ImageType::TILE, ImageType::POPUP};

}  // namespace

StoreServiceMock::StoreServiceMock() {
  Console::Log("StoreServiceMock::.ctor - StoreServiceMock initialized");
}

StoreProducts StoreServiceMock::Catalogue() {
  StoreProducts products;
  for (const PackRow& row : PackTable) {
    std::vector<NativeStoreProductId> ids = BothStores(row.CatalogueId);
    if (products.empty()) ids.pop_back();
    products.push_back(std::make_shared<VirtualCurrencyProduct>(BaseStoreProduct::Fields{
        .Sku = row.Sku,
        .Name = row.Sku,
        .Prices = {{.currencyType = ProductPrice::CurrencyType::REAL, .amount = static_cast<double>(row.Price)}},
        .StoreIds = std::move(ids),
        .Attributes =
            std::make_shared<const Json>(Json{{VirtualCurrencyProduct::Attributes::BalanceAmount, row.BalanceAmount},
                                              {VirtualCurrencyProduct::Attributes::BalanceType, row.BalanceType}}),
    }));
  }
  return products;
}

void StoreServiceMock::GetStoreProducts(ProductsCallback callback, Action /*error*/) {
  if (callback) callback(Catalogue());
}

void StoreServiceMock::GetStoreProductsByCategoryAsync(const std::string& /*categoryKey*/, ProductsCallback callback,
                                                       Action error) {
  GetStoreProducts(std::move(callback), std::move(error));
}

void StoreServiceMock::StartOrderAsync(const std::string& /*sku*/, const std::string& /*currency*/, bool /*isVirtual*/,
                                       Callback<const std::string&> onCompleted, Action /*onError*/) {
  if (onCompleted) onCompleted(OrderId);
}

void StoreServiceMock::FinishOrderAsync(const std::string& /*receipt*/, const std::optional<std::string>& /*id*/,
                                        const std::string& /*currency*/, bool /*isVirtual*/, Callback<bool> onCompleted,
                                        Action /*onError*/) {
  onCompleted(true);
}

void StoreServiceMock::CancelOrderAsync(const std::string& /*id*/, Callback<bool> onCompleted,
                                        const std::string& /*reason*/) {
  onCompleted(true);
}

void StoreServiceMock::GetProductBySkuAsync(const std::string& /*sku*/, Callback<const StoreProductPtr&> onCompleted,
                                            Callback<const std::string&> /*onError*/) {
  const StoreProductPtr pack = std::make_shared<VirtualCurrencyProduct>(BaseStoreProduct::Fields{
      .Sku = PackSku,
      .Name = PackName,
      .Prices = {{.currencyType = ProductPrice::CurrencyType::REAL, .amount = 99.99}},
      .StoreIds = BothStores(PackCatalogueId),
      .Promo = std::make_shared<PromoData>(PromoData{.PromotionsApplied = {"id1"}}),
      .OriginalData = std::make_shared<const VirtualCurrencyOriginalData>(3'000'000),
  });
  onCompleted(pack);
}

void StoreServiceMock::GetInventory(const std::map<std::string, std::string>& /*queryParams*/,
                                    ProductsCallback successCallback, Action /*errorCallback*/) {
  if (successCallback) successCallback({});
}

/// A promotion as the backend would describe it.
struct PromotionServiceMock::Made {
  std::string Id;
  int Priority;
  Seconds Lasts;
  std::string ActionType;
  int ActionValue;
  /// By the image type's name.
  std::map<std::string, std::string> Images;
};

PromotionServiceMock::PromotionServiceMock(std::string imageHost, IImageLoadingService& images, const IClock& clock,
                                           FrameLoop& loop, Application& application)
    : _imageHost(std::move(imageHost)), _images(images), _clock(clock), _loop(loop) {
  _focus = application.FocusChanged.Subscribe([this](bool focused) { OnFocusChanged(focused); });
  OrlundLog::LogDebug("NetworkPromotionService::.ctor - NetworkPromotionService initialized");
}

void PromotionServiceMock::GetTodayPromotionsAsync(PromotionsCallback callback, Action /*errorCallback*/) {
  _promotions.clear();
  std::map<std::string, std::string> pictures;
  for (const ImageType type : StoreImageTypes) {
    const std::string name(NameOf(type));
    pictures[name] = _imageHost + "/" + name + ".png";
  }
  Convert({{"id1", 10, Seconds(10), "BONUS", 1900, std::move(pictures)}, {"id2", 4, Seconds(25), "BONUS", 1800, {}}},
          [this, callback = std::move(callback)](const std::vector<Promotion>& promotions) {
            if (callback) callback(promotions);
            UpdateStep();
          });
}

void PromotionServiceMock::GetPromotionByIdAsync(const std::string& id, Callback<const Promotion&> callback,
                                                 Action error) {
  GetTodayPromotionsAsync(
      [id, callback = std::move(callback), error = std::move(error)](const std::vector<Promotion>& promotions) {
        const auto found = std::ranges::find(promotions, id, &Promotion::Id);
        if (found != promotions.end()) {
          if (callback) callback(*found);
        } else if (error) {
          error();
        }
      },
      {});
}

void PromotionServiceMock::Convert(const std::vector<Made>& made, PromotionsCallback callback) {
  if (made.empty()) return callback(_promotions);
  struct Pending {
    std::vector<std::optional<Promotion>> Converted;
    std::size_t Left = 0;
    PromotionsCallback Done;
  };
  const auto pending = std::make_shared<Pending>(
      Pending{std::vector<std::optional<Promotion>>(made.size()), made.size(), std::move(callback)});
  const UtcTime now = _clock.UtcNow();
  for (std::size_t index = 0; index < made.size(); ++index) {
    const Made& model = made[index];
    Promotion promotion{.Id = model.Id,
                        .Enabled = true,
                        .Priority = model.Priority,
                        .From = now,
                        .To = now + std::chrono::duration_cast<UtcTime::duration>(model.Lasts),
                        .Action = {ParseActionType(model.ActionType), model.ActionValue}};
    std::vector<std::string> urls;
    for (const ImageType type : StoreImageTypes) {
      const auto url = model.Images.find(std::string(NameOf(type)));
      urls.push_back(url == model.Images.end() ? "" : url->second);
    }
    _images.DownloadImages(
        urls, ImageFolderName,
        [this, alive = std::weak_ptr(_fetch), pending, index, urls,
         promotion = std::move(promotion)](const IImageLoadingService::SpritesByUrl& sprites) mutable {
          if (alive.expired()) return;
          for (std::size_t type = 0; type < StoreImageTypes.size(); ++type) {
            const auto sprite = sprites.find(urls[type]);
            if (sprite != sprites.end()) promotion.Images[StoreImageTypes[type]] = sprite->second;
          }
          pending->Converted[index] = std::move(promotion);
          if (--pending->Left > 0) return;
          _promotions.clear();
          for (std::optional<Promotion>& converted : pending->Converted) _promotions.push_back(std::move(*converted));
          pending->Done(_promotions);
        },
        /*caching=*/true, /*cleanDownload=*/true);
  }
}

void PromotionServiceMock::UpdateStep() {
  _timer.Cancel();
  _earliestToEnd.reset();
  if (_promotions.empty()) return;
  _earliestToEnd = *std::ranges::min_element(_promotions, {}, &Promotion::To);
  ArmTimer();
  PromosUpdated.Raise();
}

void PromotionServiceMock::ArmTimer() {
  const Seconds left = _earliestToEnd->To - _clock.UtcNow();
  const Seconds longest = std::chrono::days(RefreshTimeInDays);
  _timer = longest < left ? _loop.After(longest, [this] { UpdateStep(); }) : _loop.After(left, [this] { Expire(); });
}

void PromotionServiceMock::Expire() {
  _timer.Cancel();
  const UtcTime now = _clock.UtcNow();
  std::vector<std::string> ended;
  std::erase_if(_promotions, [&](const Promotion& promotion) {
    if (promotion.To > now) return false;
    ended.push_back(promotion.Id);
    return true;
  });
  for (const std::string& id : ended) PromoEnded.Raise(id);
  UpdateStep();
}

void PromotionServiceMock::OnFocusChanged(bool focused) {
  _timer.Cancel();
  if (!focused || !_earliestToEnd) return;
  _earliestToEnd->To <= _clock.UtcNow() ? Expire() : ArmTimer();
}

}  // namespace vorlix
