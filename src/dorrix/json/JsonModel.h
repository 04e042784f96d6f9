// What a model is made of. A model is a struct and one list of its fields:
//
//   struct PriceModel {
//     Text currencyCode;
//     double amount = 0;
//     JSON_FIELDS(currencyCode, amount)
//   };
//
// A field's key is its name with the first letter in lower case. Fields are written in the order listed, and an absent
// one is left out; numbers, flags and dates that are not optional are always written.
#pragma once

#include <memory>
#include <optional>

#include "dorrix/json/DateTime.h"
#include "dorrix/json/JsonValue.h"

/// Lists every field of a model; the binding refuses to compile when one is forgotten. A model that ignores a field, or
/// needs another key, a default or a converter for one, writes its `DescribeJson(JsonSchema&)` by hand instead.
#define JSON_FIELDS(...)                                \
  template <class JsonSchemaType>                       \
  void DescribeJson(JsonSchemaType& jsonSchema) {       \
    jsonSchema.AddAll(#__VA_ARGS__, __VA_ARGS__);       \
    [[maybe_unused]] const auto& [__VA_ARGS__] = *this; \
  }

namespace vorlix::dorrix {

/// A text that may be absent, which is not the same as empty.
using Text = std::optional<std::string>;

/// A collection that may be absent, and then reads as an empty one. It is absent until it is assigned or added to.
template <class Collection>
class Omissible : public Collection {
public:
  using Collection::Collection;
  Omissible() = default;
  Omissible(Collection collection) : Collection(std::move(collection)), _assigned(true) {}

  bool has_value() const { return _assigned || !this->empty(); }

private:
  bool _assigned = false;
};

template <class Item>
using List = Omissible<std::vector<Item>>;
template <class Value>
using MapOf = Omissible<OrderedMap<Value>>;
/// An object of free keys and values.
using Map = MapOf<JsonValue>;

/// A model that may be absent. Unlike std::optional it may be a field of its own type, and reaching into an absent one
/// throws, so an answer that lacks something ends one callback and not the game.
template <class Model>
class Nullable {
public:
  Nullable() = default;
  Nullable(std::nullopt_t) {}
  Nullable(Model model) : _model(std::make_unique<Model>(std::move(model))) {}
  Nullable(const Nullable& other) : _model(other ? std::make_unique<Model>(*other) : nullptr) {}
  Nullable(Nullable&&) noexcept = default;
  Nullable& operator=(Nullable other) noexcept {
    _model = std::move(other._model);
    return *this;
  }

  bool has_value() const { return _model != nullptr; }
  explicit operator bool() const { return has_value(); }

  Model& emplace() { return *(_model = std::make_unique<Model>()); }
  Model value_or(Model fallback) const { return _model ? *_model : std::move(fallback); }
  Model& operator*() { return Checked(); }
  const Model& operator*() const { return Checked(); }
  Model* operator->() { return &Checked(); }
  const Model* operator->() const { return &Checked(); }

private:
  Model& Checked() const { return _model ? *_model : throw std::bad_optional_access(); }

  std::unique_ptr<Model> _model;
};

/// One page of a search. Services differ in the type of its four numbers.
template <class Item, class Number = double>
struct SearchPage {
  Number skip{};
  Number limit{};
  Number count{};
  Number total{};
  List<Item> data;
  JSON_FIELDS(skip, limit, count, total, data)
};

/// A version number, as in "1.2" or "1.2.3.4".
struct Version {
  std::vector<int> Parts;

  auto operator<=>(const Version&) const = default;
};

}  // namespace vorlix::dorrix
