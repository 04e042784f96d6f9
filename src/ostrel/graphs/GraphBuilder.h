// Assembles the DOT text of a graph. Every blank in the name of a graph or a node becomes "_".
#pragma once

#include <string>
#include <vector>

namespace vorlix {

class IDevice;
struct DataFolders;

/// Texts such as "color=green".
using GraphAttributes = std::vector<std::string>;

class GraphBuilder {
public:
  GraphBuilder& SetType(std::string type);
  GraphBuilder& SetName(std::string name);
  GraphBuilder& AddGraphProperty(std::string_view property);
  GraphBuilder& AddCluster(std::string_view cluster);
  std::string Build() const;

  /// Writes a page that draws the graph to "Temp/graph.html", beside the data folder, and opens it.
  void OpenGraphInBrowser(const DataFolders& folders, IDevice& device) const;

private:
  std::string _type = "strict graph";
  std::string _name = "default_name";
  std::string _properties;
  std::string _clusters;
  int _clusterCount = 0;
};

class GraphClusterBuilder {
public:
  /// Holds for the edges added afterwards.
  GraphClusterBuilder& SetIsDigraph(bool isDigraph);
  GraphClusterBuilder& AddGraphProperty(std::string_view property);
  GraphClusterBuilder& AddEdge(std::string_view father, std::string_view son, const GraphAttributes& properties = {});
  GraphClusterBuilder& AddNodeProperties(std::string_view node, const GraphAttributes& properties);
  std::string Build() const { return _properties + _edges + _nodes; }

private:
  bool _isDigraph = false;
  std::string _properties;
  std::string _edges;
  std::string _nodes;
};

}  // namespace vorlix
