#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

struct NodeDefinition;

/// Makes trees of nodes, linked and outside any scene. Node::Adopt brings them to life.
class TreeBuilder {
public:
    /// Throws a DataError at the first fault.
    static std::unique_ptr<Node> Build(const NodeDefinition& definition);
    /// Builds the last child of `parent`, which is outside any scene. Its references may name nodes of that tree.
    static Node& Graft(const NodeDefinition& definition, Node& parent);
    static std::unique_ptr<Node> Copy(const Node& original);

private:
    struct Unread {
        Component* component;
        const DataNode* data;
    };
    struct Uncopied {
        Component* copy;
        Component* original;
    };

    static std::unique_ptr<Node> CreateNodes(const NodeDefinition& definition, Layer layer,
                                             std::vector<Unread>& unread);
    static void ReadComponents(const std::vector<Unread>& unread);
    static void ReadProperties(Node& node, const NodeDefinition& definition);
    static std::unique_ptr<Node> CopyNodes(const Node& original, Relinker& links, std::vector<Uncopied>& uncopied);
};

}  // namespace engine
