#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/data/data_node.h"

namespace engine {

/// A node's design data with its templates, parameters and repeats worked in (see docs/data.md).
/// It makes no Object, so it can be prepared on a worker.
struct NodeDefinition {
    /// `data` is a node, or the path of a template.
    static NodeDefinition Expand(const DataNode& data);
    /// The file of a template's path; throws at the place of `path` when there is none.
    static std::string LocateTemplate(const DataNode& path);

    std::string name = "Node";
    /// Active, tag, layer and the pose.
    OrderedMap<std::string, DataNode> properties;
    /// Each a map, by "Type" or "Type#tag".
    OrderedMap<std::string, DataNode> components;
    std::vector<NodeDefinition> children;
    /// The name of the node that receives added children; null for this one.
    DataNode slot;
};

}  // namespace engine
