#include "platform/runtime/Json.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace vorlix {
namespace {

/// Finds the members of one ordered object by their key, in the places where they are kept. Sorted, not hashed: a
/// sender can choose keys whose hashes collide, but no keys make a search through a sorted tree longer.
template <class List>
class KeyIndex {
public:
  explicit KeyIndex(const List& members) : _places(Before{&members}) {
    for (std::size_t place = 0; place < members.size(); ++place) _places.insert(place);
  }
  /// The place of the member that already has the key of the one in `place`, or `place` itself.
  std::size_t Add(std::size_t place) { return *_places.insert(place).first; }

private:
  struct Before {
    const List* Members;
    bool operator()(std::size_t one, std::size_t other) const {
      return (*Members)[one].first < (*Members)[other].first;
    }
  };
  std::set<std::size_t, Before> _places;
};

/// The list that holds an ordered object's members; a sorted object is none.
template <class Object>
struct ListOf {
  using Type = Object;
};
template <class Object>
  requires requires { typename Object::Container; }
struct ListOf<Object> {
  using Type = typename Object::Container;
};

/// Builds the document as the parser reads it, refusing to open a level past the bound. The library's own builder
/// finds each key of an ordered object by a search through those before it, and its callback builder copies every
/// object of a list, so that either takes time in the square of what a sender chose to send; this one takes no more
/// than the text's length times the log of its members. A key written twice keeps its first place and takes its last
/// value, as the library's builders do.
template <class Document>
class BoundedBuilder {
  using String = typename Document::string_t;
  using Object = typename Document::object_t;
  /// Ordered objects are lists of members; sorted ones find a key by themselves.
  static constexpr bool Ordered = requires { typename Object::Container; };

  /// An object or list that has begun and not yet ended.
  struct Level {
    Document* Value;
    /// Made for an ordered object once it holds enough members that a search through them costs more.
    std::unique_ptr<KeyIndex<typename ListOf<Object>::Type>> Keys;
  };

  /// Below this, a new key is looked for among the members by a search.
  static constexpr std::size_t SearchedMembers = 16;

public:
  explicit BoundedBuilder(Document& document) : _document(document) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(typename Document::number_integer_t value) { return Put(value); }
  bool number_unsigned(typename Document::number_unsigned_t value) { return Put(value); }
  bool number_float(typename Document::number_float_t value, const String& /*text*/) { return Put(value); }
  bool string(String& value) { return Put(std::move(value)); }
  bool binary(typename Document::binary_t& value) { return Put(Document::binary(std::move(value))); }

  bool start_object(std::size_t /*size*/) { return Open(Document::value_t::object); }
  bool key(String& key) {
    _key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t /*size*/) { return Open(Document::value_t::array); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& error) {
    throw BadJson(error.what());
  }

private:
  bool Open(typename Document::value_t type) {
    if (_levels.size() >= static_cast<std::size_t>(MaxJsonDepth)) return false;
    Document* const value = Place(Document(type));
    _levels.push_back({value, nullptr});
    return true;
  }

  bool Close() {
    _levels.pop_back();
    return true;
  }

  bool Put(Document value) {
    Place(std::move(value));
    return true;
  }

  /// Puts the value where the parser stands: the document itself, the end of a list, or under the last key read.
  Document* Place(Document value) {
    if (_levels.empty()) {
      _document = std::move(value);
      return &_document;
    }
    Level& level = _levels.back();
    if (level.Value->is_array()) {
      auto& items = level.Value->template get_ref<typename Document::array_t&>();
      return &items.emplace_back(std::move(value));
    }
    auto& object = level.Value->template get_ref<Object&>();
    if constexpr (Ordered) {
      auto& members = static_cast<typename ListOf<Object>::Type&>(object);
      members.emplace_back(std::move(_key), std::move(value));
      const std::size_t added = members.size() - 1;
      std::size_t kept = added;
      if (level.Keys) {
        kept = level.Keys->Add(added);
      } else {
        for (std::size_t place = 0; place < added; ++place) {
          if (members[place].first == members[added].first) kept = place;
        }
      }
      if (kept == added) {
        if (!level.Keys && members.size() == SearchedMembers)
          level.Keys = std::make_unique<KeyIndex<typename ListOf<Object>::Type>>(members);
        return &members[added].second;
      }
      members[kept].second = std::move(members[added].second);
      members.pop_back();
      return &members[kept].second;
    } else {
      return &object.insert_or_assign(std::move(_key), std::move(value)).first->second;
    }
  }

  Document& _document;
  std::vector<Level> _levels;
  String _key;
};

}  // namespace

template <class Document>
Document ParseBoundedJson(std::string_view text) {
  Document document;
  BoundedBuilder<Document> builder(document);
  try {
    // Errors throw from the builder, so it stops without one only where the bound stopped it.
    if (!Document::sax_parse(text, &builder)) {
      throw BadJson(fmt::format("it nests more than {} levels deep", MaxJsonDepth));
    }
  } catch (const nlohmann::json::exception& error) {
    throw BadJson(error.what());
  }
  return document;
}

template Json ParseBoundedJson<Json>(std::string_view text);
template nlohmann::json ParseBoundedJson<nlohmann::json>(std::string_view text);

}  // namespace vorlix
