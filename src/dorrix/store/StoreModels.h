// The bodies that the store service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

struct StoreV1AttributeModel {
  Text key;
  Text description;
  Text type;
  bool required = false;
  JsonValue defaultValue;
  JSON_FIELDS(key, description, type, required, defaultValue)
};

/// The schema of a kind of product's attributes.
struct StoreV1AttributeSetModel {
  Text _id;
  Text description;
  List<StoreV1AttributeModel> attributes;
  JSON_FIELDS(_id, description, attributes)
};

/// A product's attributes; `_id` names the set that they follow.
struct StoreV1AttributeSetValueModel {
  Text _id;
  Map attributes;
  JSON_FIELDS(_id, attributes)
};

using StoreV1AttributeSetSearchModel = SearchPage<StoreV1AttributeSetModel>;

struct StoreV1CategoryModel {
  Text _id;
  Text name;
  Text parentId;
  Text sortBy;
  Text catalogId;
  JSON_FIELDS(_id, name, parentId, sortBy, catalogId)
};

using StoreV1CategoryRestrictedModel = std::vector<StoreV1CategoryModel>;
using StoreV1CategorySearchModel = SearchPage<StoreV1CategoryModel>;

struct StoreV1CategoryParentModel {
  Text _id;
  Text name;
  Text parentId;
  int level = 0;
  JSON_FIELDS(_id, name, parentId, level)
};

/// A category with its ancestors.
struct StoreV1CategoryAscendantsModel {
  Text _id;
  Text name;
  Text parentId;
  Text sortBy;
  Text catalogId;
  List<StoreV1CategoryParentModel> categories;
  JSON_FIELDS(_id, name, parentId, sortBy, catalogId, categories)
};

struct StoreV1CategoryTreeNodeModel {
  Text _id;
  Text name;
  Text catalogId;
  Text parentId;
  bool hasSubCategories = false;
  Text sortBy;
  JSON_FIELDS(_id, name, catalogId, parentId, hasSubCategories, sortBy)
};

using StoreV1CategoryTreeModel = std::vector<StoreV1CategoryTreeNodeModel>;

/// A category that a product belongs to.
struct StoreV1CategoryItemModel {
  Text _id;
  Text name;
  JSON_FIELDS(_id, name)
};

/// The `currencyType` "REAL" marks real money; any other is a virtual currency.
struct StoreV1PriceModel {
  Text currencyType;
  Text currencyId;
  Text currencyCode;
  double amount = 0;
  JSON_FIELDS(currencyType, currencyId, currencyCode, amount)
};

/// A product's id in one platform store.
struct StoreV1StoreProductIdModel {
  Text store;
  Text id;
  JSON_FIELDS(store, id)
};

/// What another service has put on a product: "dorrix-promotion" lists the promotions applied to it.
struct StoreV1HookItem {
  Text service;
  List<std::string> relatedIds;
  JSON_FIELDS(service, relatedIds)
};

/// `_id` is the sku; `_originalDoc` is the product as it was first stored.
struct StoreV1ProductModel {
  Text _id;
  Text type;
  Text name;
  List<StoreV1StoreProductIdModel> storeIds;
  Nullable<StoreV1AttributeSetValueModel> attributeSet;
  List<StoreV1PriceModel> prices;
  bool enabled = false;
  List<StoreV1CategoryItemModel> categories;
  List<std::string> bundle;
  Nullable<StoreV1ProductModel> _originalDoc;
  List<StoreV1HookItem> _hooks;
  JSON_FIELDS(_id, type, name, storeIds, attributeSet, prices, enabled, categories, bundle, _originalDoc, _hooks)
};

using StoreV1ProductsResponseModel = std::vector<StoreV1ProductModel>;
using StoreV1ProductsSkuModel = std::vector<std::string>;
using StoreV1ProductSearchModel = SearchPage<StoreV1ProductModel>;

/// `_id` is the sku to order.
struct StoreV1OrderItemRequestModel {
  Text _id;
  Text currency;
  int quantity = 0;
  Text platform;
  Text applicationName;
  JSON_FIELDS(_id, currency, quantity, platform, applicationName)
};

struct StoreV1OrderItemModel {
  Nullable<StoreV1ProductModel> product;
  int quantity = 0;
  Nullable<StoreV1PriceModel> price;
  JSON_FIELDS(product, quantity, price)
};

struct StoreV1OrderEvent {
  IsoTime eventDate;
  Text type;
  Map data;
  JSON_FIELDS(eventDate, type, data)
};

struct StoreV1ReceiptModel {
  Text rawData64;
  Text rawData;
  Map metaData;
  JSON_FIELDS(rawData64, rawData, metaData)
};

struct StoreV1OrderModel {
  Text _id;
  Text state;
  Text userId;
  IsoTime created;
  IsoTime updated;
  List<StoreV1OrderItemModel> items;
  double paymentBalance = 0;
  Text platform;
  Text applicationName;
  List<StoreV1OrderEvent> events;
  Nullable<StoreV1ReceiptModel> receipt;
  JSON_FIELDS(_id, state, userId, created, updated, items, paymentBalance, platform, applicationName, events, receipt)
};

using StoreV1OrderSearchModel = SearchPage<StoreV1OrderModel>;

struct StoreV1OrderVerifyModel {
  Text orderId;
  Text receipt;
  Text platform;
  JSON_FIELDS(orderId, receipt, platform)
};

/// Why an order is cancelled, refunded, closed or completed.
struct StoreV1OrderFinishModel {
  Text reason;
  JSON_FIELDS(reason)
};

/// A product that a user owns.
struct StoreV1InventoryItemModel {
  Text userId;
  Text name;
  Text productId;
  Nullable<StoreV1AttributeSetValueModel> attributeSet;
  std::optional<int> quantity;
  IsoTime delivered;
  IsoTime updated;
  JSON_FIELDS(userId, name, productId, attributeSet, quantity, delivered, updated)
};

using StoreV1InventoryItemsModel = std::vector<StoreV1InventoryItemModel>;
using StoreV1InventorySearchModel = SearchPage<StoreV1InventoryItemModel>;

struct StoreV1ProductGrantModel {
  Text originId;
  Text orderId;
  Text type;
  Text sku;
  Text balanceType;
  std::optional<double> balanceAmount;
  bool deliver = false;
  JSON_FIELDS(originId, orderId, type, sku, balanceType, balanceAmount, deliver)
};

struct StoreV1UserGrantModel {
  Text userId;
  Text origin;
  List<StoreV1ProductGrantModel> products;
  JSON_FIELDS(userId, origin, products)
};

using StoreV1RequestGrantModel = std::vector<StoreV1UserGrantModel>;

struct StoreV1ProductResponseGrantModel {
  Text originId;
  Text orderId;
  Nullable<StoreV1ProductModel> product;
  Map statusResp;
  Text status;
  JSON_FIELDS(originId, orderId, product, statusResp, status)
};

struct StoreV1UserResponseGrantModel {
  Text userId;
  MapOf<StoreV1ProductResponseGrantModel> products;
  Map statusResp;
  JSON_FIELDS(userId, products, statusResp)
};

using StoreV1ResponseGrantModel = std::vector<StoreV1UserResponseGrantModel>;

}  // namespace vorlix::dorrix
