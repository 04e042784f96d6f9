#include "platform/runtime/Json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace vorlix {
namespace {

/// The parser's own builder, refusing to open a level past the bound. A parser callback would see the depth too,
/// but nlohmann's callback builder takes time that grows with the square of the objects in an array.
template <class Document>
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Document> {
  using Builder = nlohmann::detail::json_sax_dom_parser<Document>;

public:
  explicit BoundedBuilder(Document& document) : Builder(document, /*allow_exceptions_=*/true) {}

  bool start_object(std::size_t size) { return Open() && Builder::start_object(size); }
  bool end_object() { return Close() && Builder::end_object(); }
  bool start_array(std::size_t size) { return Open() && Builder::start_array(size); }
  bool end_array() { return Close() && Builder::end_array(); }

private:
  bool Open() { return ++_depth <= MaxJsonDepth; }
  bool Close() {
    --_depth;
    return true;
  }

  int _depth = 0;
};

}  // namespace

template <class Document>
Document ParseBoundedJson(std::string_view text) {
  Document document;
  BoundedBuilder<Document> builder(document);
  try {
    // With exceptions allowed, the builder stops without one only where the bound stopped it.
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
