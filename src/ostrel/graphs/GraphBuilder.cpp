/*
 * Gathers DOT statements as text and joins them on demand. A `GraphClusterBuilder` yields the
 * statements of one cluster, which `GraphBuilder` wraps in a numbered subgraph; `Build` puts the
 * graph's properties ahead of its clusters, whatever the order of the calls. The viewer page
 * embeds the result as a script string.
 */
#include "ostrel/graphs/GraphBuilder.h"

#include <fmt/format.h>

#include "platform/device/IDevice.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace vorlix {
namespace {

// This is a format string: its one pair of braces takes the graph, and a literal brace added here
// would have to be doubled.
constexpr std::string_view ViewerPage = R"(<!DOCTYPE html>
<html>
<head><meta charset="utf-8"><title>Graph</title></head>
<body>
<script src="../../utility-scripts/viz.js"></script>
<script>document.body.innerHTML += Viz("{}");</script>
</body>
</html>
)";

// Edges and node statements both go through this, so "Main Menu" meets itself as "Main_Menu".
// Labels do not, and keep their blanks.
std::string Identifier(std::string_view name) {
  return text::ReplaceAll(name, " ", "_");
}

// For example " [shape=box,color=green]"; an empty list adds nothing.
std::string AttributeList(const GraphAttributes& attributes) {
  return attributes.empty() ? "" : fmt::format(" [{}]", fmt::join(attributes, ","));
}

}  // namespace

GraphBuilder& GraphBuilder::SetType(std::string type) {
  _type = std::move(type);
  return *this;
}

GraphBuilder& GraphBuilder::SetName(std::string name) {
  _name = std::move(name);
  return *this;
}

GraphBuilder& GraphBuilder::AddGraphProperty(std::string_view property) {
  _properties += fmt::format(" {};\n", property);
  return *this;
}

GraphBuilder& GraphBuilder::AddCluster(std::string_view cluster) {
  // Graphviz draws a box around a subgraph whose name starts with "cluster". The running number
  // keeps two of them from merging into one.
  _clusters += fmt::format("subgraph cluster{} {{\n{}\n }}\n", _clusterCount++, cluster);
  return *this;
}

std::string GraphBuilder::Build() const {
  return fmt::format("{} {} {{\n{}{}}}\n", _type, Identifier(_name), _properties, _clusters);
}

void GraphBuilder::OpenGraphInBrowser(const DataFolders& folders, IDevice& device) const {
  // A quoted script string may not span lines. Joining them is harmless, as the statements end in
  // semicolons, and the backslash-n pairs inside labels are not line breaks, so they stay.
  const std::string oneLine = text::ReplaceAll(text::ReplaceAll(Build(), "\r\n", ""), "\n", "");
  // The ".." is resolved in the text of the path: a folder "game/Data" leads to
  // "game/Temp/graph.html".
  const std::filesystem::path page = (folders.Persistent / "../Temp/graph.html").lexically_normal();
  files::Write(page, fmt::format(ViewerPage, text::ReplaceAll(oneLine, "\"", "\\\"")));
  device.OpenUrl("file://" + text::PercentEncode(std::filesystem::absolute(page).string(), "/"));
}

GraphClusterBuilder& GraphClusterBuilder::SetIsDigraph(bool isDigraph) {
  _isDigraph = isDigraph;
  return *this;
}

GraphClusterBuilder& GraphClusterBuilder::AddGraphProperty(std::string_view property) {
  _properties += fmt::format("  {};\n", property);
  return *this;
}

GraphClusterBuilder& GraphClusterBuilder::AddEdge(std::string_view father, std::string_view son,
                                                  const GraphAttributes& properties) {
  // DOT accepts "->" in a digraph and "--" in a graph, so the flag has to agree with the type set
  // on the `GraphBuilder`.
  _edges += fmt::format(" {} {} {}{};\n", Identifier(father), _isDigraph ? "->" : "--", Identifier(son),
                        AttributeList(properties));
  return *this;
}

GraphClusterBuilder& GraphClusterBuilder::AddNodeProperties(std::string_view node, const GraphAttributes& properties) {
  _nodes += fmt::format("{}{};\n", Identifier(node), AttributeList(properties));
  return *this;
}

}  // namespace vorlix
