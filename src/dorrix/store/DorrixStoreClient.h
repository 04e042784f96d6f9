// The store service: the catalogue, orders, the players' inventory and grants.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/store/StoreModels.h"

namespace vorlix::dorrix {

struct RestrictionPath {
  Text restriction;
  PATH_FIELDS(restriction)
};

struct SkuPath {
  Text sku;
  PATH_FIELDS(sku)
};

struct OrderItemPath {
  Text id;
  Text sku;
  PATH_FIELDS(id, sku)
};

struct ProductIdPath {
  Text productId;
  PATH_FIELDS(productId)
};

struct PagingPath {
  Text skip;
  Text limit;
  PATH_FIELDS(skip, limit)
};

struct InventoryItemPath {
  Text productId;
  Text userId;
  PATH_FIELDS(productId, userId)
};

struct DorrixStore : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "store"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<StoreV1CategoryModel(StoreV1CategoryModel)> postCategoriesCreate{this,
      {"postCategoriesCreate", Post, "/store/v1/categories", {}, {201}}};
  AsUser<StoreV1ProductsResponseModel(KeyPath)> getCategoriesProductsByKey{this,
      {"getCategoriesProductsByKey", Get, "/store/v1/category/{key}/products"}};
  AsUser<StoreV1CategoryModel(IdPath)> getCategoryById{this,
      {"getCategoryById", Get, "/store/v1/categories/{id}"}};
  AsMaster<StoreV1CategoryAscendantsModel(IdPath)> getCategoryAscendants{this,
      {"getCategoryAscendants", Get, "/store/v1/categories/{id}/ascendants"}};
  AsMaster<StoreV1CategoryTreeModel(IdPath)> getCategoriesTreeById{this,
      {"getCategoriesTreeById", Get, "/store/v1/categories/{id}/tree"}};
  AsMaster<StoreV1CategoryTreeModel()> getCategoriesTree{this,
      {"getCategoriesTree", Get, "/store/v1/categories/tree"}};
  AsMaster<StoreV1CategoryModel(StoreV1CategoryModel, IdPath)> putCategoriesUpdate{this,
      {"putCategoriesUpdate", Put, "/store/v1/categories/{id}"}};
  AsMaster<void(IdPath)> deleteCategories{this,
      {"deleteCategories", Delete, "/store/v1/categories/{id}"}};
  AsMaster<StoreV1CategorySearchModel()> getCategoriesSearch{this,
      {"getCategoriesSearch", Get, "/store/v1/categories/search", {"query"}}};
  AsMaster<StoreV1CategoryRestrictedModel(RestrictionPath)> getCategoriesWithRestriction{this,
      {"getCategoriesWithRestriction", Get, "/store/v1/categories/search/{restriction}"}};
  AsMaster<StoreV1CategoryModel(StoreV1CategoryModel)> validateCategory{this,
      {"validateCategory", Post, "/store/v1/category/validate"}};
  AsMaster<StoreV1AttributeSetModel(StoreV1AttributeSetModel)> postAttributeSetCreate{this,
      {"postAttributeSetCreate", Post, "/store/v1/attributesets", {}, {201}}};
  AsMaster<StoreV1AttributeSetModel(IdPath)> getAttributeSet{this,
      {"getAttributeSet", Get, "/store/v1/attributesets/{id}"}};
  AsMaster<StoreV1AttributeSetModel(StoreV1AttributeSetModel, IdPath)> putAttributeSetUpdate{this,
      {"putAttributeSetUpdate", Put, "/store/v1/attributesets/{id}"}};
  AsMaster<void(IdPath)> deleteAttributeSet{this,
      {"deleteAttributeSet", Delete, "/store/v1/attributesets/{id}"}};
  AsMaster<StoreV1AttributeSetSearchModel()> getAttributeSetSearch{this,
      {"getAttributeSetSearch", Get, "/store/v1/attributesets/search", {"query"}}};
  AsMaster<StoreV1AttributeSetModel(StoreV1AttributeSetModel)> validateAttributeSet{this,
      {"validateAttributeSet", Post, "/store/v1/attributeset/validate"}};
  AsMaster<StoreV1ProductModel(StoreV1ProductModel)> postProductCreate{this,
      {"postProductCreate", Post, "/store/v1/products", {}, {201}}};
  AsUser<StoreV1ProductsResponseModel()> getProducts{this,
      {"getProducts", Get, "/store/v1/products"}};
  AsUser<StoreV1ProductsResponseModel()> getProductsBySku{this,
      {"getProductsBySku", Get, "/store/v1/products/sku", {"skus"}}};
  AsUser<StoreV1ProductModel(SkuPath)> getProductBySku{this,
      {"getProductBySku", Get, "/store/v1/product/{sku}"}};
  AsMaster<StoreV1ProductModel(StoreV1ProductModel, IdPath)> putProductUpdate{this,
      {"putProductUpdate", Put, "/store/v1/products/{id}"}};
  AsMaster<void(IdPath)> deleteProduct{this,
      {"deleteProduct", Delete, "/store/v1/products/{id}"}};
  AsMaster<StoreV1ProductSearchModel()> getProductSearch{this,
      {"getProductSearch", Get, "/store/v1/products/search", {"query"}}};
  AsMaster<StoreV1ProductModel(StoreV1ProductModel)> validateProduct{this,
      {"validateProduct", Post, "/store/v1/product/validate"}};
  AsMaster<StoreV1OrderSearchModel()> getOrderSearch{this,
      {"getOrderSearch", Get, "/store/v1/orders/search", {"query"}}};
  AsMaster<StoreV1OrderModel(IdPath)> getOrderById{this,
      {"getOrderById", Get, "/store/v1/orders/{id}"}};
  AsUser<StoreV1OrderModel(StoreV1OrderItemRequestModel)> postStartOrder{this,
      {"postStartOrder", Post, "/store/v1/orders/start", {}, {201}}};
  AsUser<StoreV1OrderModel(StoreV1OrderItemRequestModel, OrderItemPath)> putModifyOrderItem{this,
      {"putModifyOrderItem", Put, "/store/v1/orders/{id}/items/{sku}"}};
  AsUser<StoreV1OrderModel(StoreV1OrderItemRequestModel, IdPath)> putAddOrderItem{this,
      {"putAddOrderItem", Put, "/store/v1/orders/{id}/items"}};
  AsUser<void(IdPath)> postConfirmOrder{this,
      {"postConfirmOrder", Post, "/store/v1/orders/{id}/confirm"}};
  AsUser<void(StoreV1OrderFinishModel, IdPath)> postCancelOrder{this,
      {"postCancelOrder", Post, "/store/v1/orders/{id}/cancel"}};
  AsUser<void(StoreV1OrderVerifyModel)> postVerifyOrder{this,
      {"postVerifyOrder", Post, "/store/v1/orders/verify"}};
  AsMaster<void(IdPath)> postRetryVerificationOrder{this,
      {"postRetryVerificationOrder", Post, "/store/v1/orders/{id}/reverify"}};
  AsMaster<void(StoreV1OrderFinishModel, IdPath)> postRefundOrder{this,
      {"postRefundOrder", Post, "/store/v1/orders/{id}/refund"}};
  AsMaster<void(StoreV1OrderFinishModel, IdPath)> postCloseOrder{this,
      {"postCloseOrder", Post, "/store/v1/orders/{id}/close"}};
  AsUser<void(StoreV1OrderFinishModel, IdPath)> postCompleteOrder{this,
      {"postCompleteOrder", Post, "/store/v1/orders/{id}/complete"}};
  AsUser<StoreV1OrderModel(OrderItemPath)> deleteOrderItem{this,
      {"deleteOrderItem", Delete, "/store/v1/orders/{id}/items/{sku}"}};
  AsMaster<void(IdPath)> deleteOrder{this,
      {"deleteOrder", Delete, "/store/v1/orders/{id}"}};
  AsMaster<StoreV1InventoryItemModel(StoreV1InventoryItemModel)> postCreateInventoryItem{this,
      {"postCreateInventoryItem", Post, "/store/v1/inventory/item", {}, {201}}};
  AsUser<StoreV1InventoryItemModel(ProductIdPath)> retrieveInventory{this,
      {"retrieveInventory", Get, "/store/v1/inventory/item/{productId}"}};
  AsUser<StoreV1InventoryItemsModel(PagingPath)> getUserInventory{this,
      {"getUserInventory", Get, "/store/v1/inventory/user/{skip}/{limit}"}};
  AsMaster<StoreV1InventoryItemModel(StoreV1InventoryItemModel, ProductIdPath)> putInventoryUpdate{this,
      {"putInventoryUpdate", Put, "/store/v1/inventory/item/{productId}"}};
  AsUser<StoreV1InventorySearchModel()> getInventorySearch{this,
      {"getInventorySearch", Get, "/store/v1/inventory/search", {"query"}}};
  AsMaster<StoreV1ResponseGrantModel(StoreV1RequestGrantModel)> grantProducts{this,
      {"grantProducts", Post, "/store/v1/products/grant", {}, {207}}};
  AsMaster<void(InventoryItemPath)> deleteInventoryItem{this,
      {"deleteInventoryItem", Delete, "/store/v1/inventory/item/{productId}/{userId}"}};
  AsMaster<void(UserIdPath)> deleteUserInventory{this,
      {"deleteUserInventory", Delete, "/store/v1/inventory/{userId}"}};
  // clang-format on
};

using DorrixStoreClient = ServiceClient<DorrixStore>;

}  // namespace vorlix::dorrix
