// How values of each C++ type are read from and written to the JSON tree.
//
// A converter is a type with `static void Read(JsonValue&, T&)`, which may gut the value and is never handed null, and
// `static JsonValue Write(const T&)`. `JsonConverter<T>` is the one that a type gets unless its field names another.
#pragma once

#include "dorrix/json/JsonModel.h"
#include "platform/runtime/EnumNames.h"

namespace vorlix::dorrix {

template <class T>
struct JsonConverter;

/// Null, like a missing key, resets the target.
template <class T, class Converter = JsonConverter<T>>
void ReadJson(JsonValue& value, T& target) {
  if (value.IsNull()) {
    target = T();
  } else {
    Converter::Read(value, target);
  }
}

struct JsonMarks {
  /// In place of the key that the field's name gives.
  std::string_view Key;
  /// Read when the key is missing.
  JsonValue DefaultValue;
};

/// A model's field table: built once per type, and walked by code that is compiled once.
class JsonSchema {
public:
  template <class Model>
  static const JsonSchema& Of() {
    static const JsonSchema schema = [] {
      Model specimen;
      JsonSchema described(&specimen);
      specimen.DescribeJson(described);
      return described;
    }();
    return schema;
  }

  /// Two fields with one key are a `JsonMappingError`.
  template <class T, class Converter = JsonConverter<T>>
  void Add(std::string_view name, T& field, JsonMarks marks = {}, Converter = {}) {
    AddField(name, &field, std::move(marks), &ReadErased<T, Converter>, &WriteErased<T, Converter>);
  }

  /// `names` lists the fields' names with commas between them.
  template <class... Fields>
  void AddAll(std::string_view names, Fields&... fields) {
    (Add(TakeName(names), fields), ...);
  }

  /// Assigns every field, whether or not the object has its key.
  void Read(JsonValue& object, void* model) const;
  JsonValue Write(const void* model) const;

private:
  using Reader = void (*)(JsonValue&, void*);
  using Writer = JsonValue (*)(const void*);

  struct Field {
    std::string key;
    std::ptrdiff_t offset;
    JsonValue defaultValue;
    Reader read;
    Writer write;
  };

  template <class T, class Converter>
  static void ReadErased(JsonValue& value, void* field) {
    ReadJson<T, Converter>(value, *static_cast<T*>(field));
  }

  template <class T, class Converter>
  static JsonValue WriteErased(const void* field) {
    return Converter::Write(*static_cast<const T*>(field));
  }

  explicit JsonSchema(const void* specimen) : _specimen(static_cast<const std::byte*>(specimen)) {}

  static std::string_view TakeName(std::string_view& names);
  void AddField(std::string_view name, const void* field, JsonMarks marks, Reader read, Writer write);

  /// Only while the table is built: fields are remembered by where they lie in it.
  const std::byte* _specimen;
  std::vector<Field> _fields;
};

template <class T>
concept JsonSerializable = requires(T model, JsonSchema& schema) { model.DescribeJson(schema); };

JsonList& RequireList(JsonValue& value);
JsonMap& RequireObject(JsonValue& value);

/// The converter of the plain types, compiled once.
struct PlainJsonConverter {
  static void Read(JsonValue& value, JsonValue& target) { target = std::move(value); }
  static void Read(JsonValue& value, bool& target) { target = value.ToBool(); }
  static void Read(JsonValue& value, int& target) { target = value.ToInt(); }
  static void Read(JsonValue& value, std::int64_t& target) { target = value.ToInt64(); }
  static void Read(JsonValue& value, float& target) { target = static_cast<float>(value.ToDouble()); }
  static void Read(JsonValue& value, double& target) { target = value.ToDouble(); }
  static void Read(JsonValue& value, Decimal& target) { target = {value.ToDouble()}; }
  static void Read(JsonValue& value, JsonList& target) { target = std::move(RequireList(value)); }
  static void Read(JsonValue& value, JsonMap& target) { target = std::move(RequireObject(value)); }
  static void Read(JsonValue& value, std::string& target);
  static void Read(JsonValue& value, DateTime& target);
  static void Read(JsonValue& value, IsoTime& target);
  static void Read(JsonValue& value, TimeSpan& target);
  static void Read(JsonValue& value, Version& target);

  static JsonValue Write(JsonValue value) { return value; }
  static JsonValue Write(const DateTime& date) { return date.Ticks(); }
  static JsonValue Write(const IsoTime& date) { return date.ToIsoString(); }
  static JsonValue Write(TimeSpan span) { return span.count(); }
  static JsonValue Write(const Version& version);
};

template <class T>
struct JsonConverter : PlainJsonConverter {};
template <>
struct JsonConverter<JsonList> : PlainJsonConverter {};
template <>
struct JsonConverter<JsonMap> : PlainJsonConverter {};

template <JsonSerializable Model>
struct JsonConverter<Model> {
  static void Read(JsonValue& value, Model& target) { JsonSchema::Of<Model>().Read(value, &target); }
  static JsonValue Write(const Model& model) { return JsonSchema::Of<Model>().Write(&model); }
};

/// Written as its number; read from that or, if it has names, from its name in any case.
template <class Enum>
  requires std::is_enum_v<Enum>
struct JsonConverter<Enum> {
  static void Read(JsonValue& value, Enum& target) { target = static_cast<Enum>(NumberOf(value)); }
  static JsonValue Write(Enum value) { return static_cast<std::int64_t>(value); }

private:
  static std::int64_t NumberOf(const JsonValue& value) {
    if constexpr (NamedEnum<Enum>) {
      const auto names = NamesOf(Enum{});
      for (std::size_t index = 0; index < names.size(); ++index) {
        if (text::EqualsIgnoringCase(value.ToString(), names[index])) return static_cast<std::int64_t>(index);
      }
    }
    return value.ToInt64();
  }
};

template <class Holder, class T>
struct OptionalJsonConverter {
  static void Read(JsonValue& value, Holder& target) { JsonConverter<T>::Read(value, target.emplace()); }
  static JsonValue Write(const Holder& holder) { return holder ? JsonConverter<T>::Write(*holder) : JsonValue(); }
};

template <class T>
struct JsonConverter<std::optional<T>> : OptionalJsonConverter<std::optional<T>, T> {};
template <class T>
struct JsonConverter<Nullable<T>> : OptionalJsonConverter<Nullable<T>, T> {};

template <class Collection>
struct JsonConverter<Omissible<Collection>> {
  static void Read(JsonValue& value, Omissible<Collection>& target) {
    target = Collection();
    JsonConverter<Collection>::Read(value, target);
  }
  static JsonValue Write(const Omissible<Collection>& collection) {
    return collection.has_value() ? JsonConverter<Collection>::Write(collection) : JsonValue();
  }
};

/// A null item stays null in a list of optionals, is left out of a list of texts or models, and is no number.
template <class Item>
struct JsonConverter<std::vector<Item>> {
  static void Read(JsonValue& value, std::vector<Item>& target) {
    JsonList& items = RequireList(value);
    target.clear();
    target.reserve(items.size());
    for (JsonValue& item : items) {
      if (!item.IsNull() || requires(Item holder) { *holder; }) {
        ReadJson(item, target.emplace_back());
      } else if (std::is_arithmetic_v<Item>) {
        RefuseValue("a number");
      }
    }
  }

  static JsonValue Write(const std::vector<Item>& items) {
    JsonList list;
    for (const Item& item : items) list.push_back(JsonConverter<Item>::Write(item));
    return list;
  }
};

/// A map of texts takes every member's text form. A map of models takes the members that are objects.
template <class Value>
struct JsonConverter<OrderedMap<Value>> {
  static void Read(JsonValue& value, OrderedMap<Value>& target) {
    target.clear();
    for (auto& [key, member] : RequireObject(value)) {
      if (!JsonSerializable<Value> || member.template As<JsonMap>()) ReadJson(member, target.Append(key, {}));
    }
  }

  static JsonValue Write(const OrderedMap<Value>& map) {
    JsonMap object;
    for (const auto& [key, value] : map) object.Append(key, JsonConverter<Value>::Write(value));
    return object;
  }
};

// Converters that a field may name.

/// Writes the field's text form in place of its value.
struct JsonEncodeAsString {
  template <class T>
  static void Read(JsonValue& value, T& target) {
    JsonConverter<T>::Read(value, target);
  }

  template <class T>
  static JsonValue Write(const T& field) {
    if constexpr (NamedEnum<T>) return NameOf(field);
    const JsonValue value = JsonConverter<T>::Write(field);
    return value.IsNull() ? value : JsonValue(value.ToString());
  }
};

/// For an `OrderedMap` whose keys compare as `Keys` says. With `JsonMap{}` as its default value, a missing key gives an
/// empty map of that kind.
template <KeyCase Keys = KeyCase::Ignored>
struct JsonDictionaryConverter {
  template <class Value>
  static void Read(JsonValue& value, OrderedMap<Value>& target) {
    target = OrderedMap<Value>(Keys);
    for (auto& [key, member] : RequireObject(value)) ReadJson(member, target[key]);
  }

  template <class Value>
  static JsonValue Write(const OrderedMap<Value>& map) {
    return JsonConverter<OrderedMap<Value>>::Write(map);
  }
};

/// For a pointer to an interface: the model that implements it.
template <class Model>
struct JsonDeserializeAsType {
  template <class Interface>
  static void Read(JsonValue& value, std::shared_ptr<Interface>& target) {
    const auto model = std::make_shared<Model>();
    JsonConverter<Model>::Read(value, *model);
    target = model;
  }

  template <class Interface>
  static JsonValue Write(const std::shared_ptr<Interface>& pointer) {
    return pointer ? JsonConverter<Model>::Write(dynamic_cast<const Model&>(*pointer)) : JsonValue();
  }
};

/// An interface may name that model itself, for every field and list that points to it.
template <class Interface>
struct JsonConverter<std::shared_ptr<Interface>> : JsonDeserializeAsType<typename Interface::DeserializeAsType> {};

}  // namespace vorlix::dorrix
