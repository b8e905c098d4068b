/*
 * Makes trees in two passes, from a definition or from another tree. The first pass creates and
 * links the nodes and components and lists each component with its source; the second walks that
 * list and fills in the fields. Build and Graft share CreateNodes and ReadComponents, while Copy
 * uses CopyNodes and a Relinker that learns which copy stands for which original.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/format.h>

#include "engine/scene/node_definition.h"

namespace engine {

std::unique_ptr<Node> TreeBuilder::Build(const NodeDefinition& definition) {
    // Every node and component exists before any field is read, so that references may point anywhere.
    std::vector<Unread> unread;
    std::unique_ptr<Node> root = CreateNodes(definition, {}, unread);
    ReadComponents(unread);
    return root;
}

Node& TreeBuilder::Graft(const NodeDefinition& definition, Node& parent) {
    std::vector<Unread> unread;
    // Linked before any field is read, so that references in the new branch can reach the rest of
    // the parent's tree.
    Node& child = parent.Link(CreateNodes(definition, parent._layer, unread));
    ReadComponents(unread);
    return child;
}

void TreeBuilder::ReadComponents(const std::vector<Unread>& unread) {
    Fields fields;
    for (const auto [component, data] : unread) {
        fields.Clear();
        component->Describe(fields);
        fields.Load(*data, {&component->node()}, "enabled");
        // Read here for every component rather than described by each; without the key the
        // component keeps the value it was created with.
        if (const DataNode* enabled = data->Find("enabled")) component->_enabled = enabled->AsBool();
    }
    // A loop of its own, so that AfterLoad runs when all components in the list have their fields
    // and may look at the others.
    for (const Unread& read : unread) CheckAt(*read.data, [&] { read.component->AfterLoad(); });
}

// `unread` keeps plain pointers into `definition`, which must therefore outlive the call to
// ReadComponents.
std::unique_ptr<Node> TreeBuilder::CreateNodes(const NodeDefinition& definition, Layer layer,
                                               std::vector<Unread>& unread) {
    auto node = std::make_unique<Node>(definition.name);
    // The parent's layer comes first and a "layer" key then replaces it; the children below
    // inherit whichever results.
    node->_layer = layer;
    ReadProperties(*node, definition);

    for (const auto& [key, data] : definition.components) {
        // The part from '#' on only keeps keys apart: "Door#2" and "Door" both create a Door.
        // Without '#', find gives npos and substr takes the whole key.
        const std::string_view type = std::string_view(key).substr(0, key.find('#'));
        const ComponentType::Factory create = ComponentType::Find(type);
        if (!create) data.Fail(fmt::format("unknown key or component '{}'", type));
        unread.push_back({&node->Attach(create()), &data});
    }
    for (const NodeDefinition& child : definition.children) node->Link(CreateNodes(child, node->_layer, unread));
    return node;
}

void TreeBuilder::ReadProperties(Node& node, const NodeDefinition& definition) {
    const auto read = [&]<class T>(std::string_view key, T& value) {
        // A missing key leaves the member as it was, which is how an inherited layer survives.
        if (const DataNode* data = definition.properties.Find(key)) value = LoadValue<T>(*data);
    };
    read("active", node._activeSelf);
    read("tag", node._tag);
    read("layer", node._layer);
    read("position", node._localPosition);
    read("rotation", node._localRotation);
    read("scale", node._localScale);
}

std::unique_ptr<Node> TreeBuilder::Copy(const Node& original) {
    Relinker links;
    std::vector<Uncopied> uncopied;
    std::unique_ptr<Node> root = CopyNodes(original, links, uncopied);
    // The whole tree has been paired by now. Copying fields any earlier could meet a reference to
    // a node that has no copy yet.
    links.Seal();

    Fields to;
    Fields from;
    for (const auto [copy, source] : uncopied) {
        to.Clear();
        from.Clear();
        copy->Describe(to);
        source->Describe(from);
        to.CopyFrom(from, links);
        // Carried over by hand, just as ReadComponents reads it apart from the described fields.
        copy->_enabled = source->_enabled;
    }
    return root;
}

std::unique_ptr<Node> TreeBuilder::CopyNodes(const Node& original, Relinker& links, std::vector<Uncopied>& uncopied) {
    auto node = std::make_unique<Node>(original._name);
    node->_tag = original._tag;
    node->_layer = original._layer;
    node->_activeSelf = original._activeSelf;
    node->_localPosition = original._localPosition;
    node->_localRotation = original._localRotation;
    node->_localScale = original._localScale;
    links.Add(original, *node);

    node->_components.reserve(original._components.size());
    for (const auto& owned : original._components) {
        Component& source = *owned;
        // `source` is a reference to a polymorphic object, so typeid gives its most derived type
        // and the copy is of the same class.
        const ComponentType::Factory create = ComponentType::Find(typeid(source));
        if (!create) throw std::logic_error(source.DebugName() + " cannot be copied without ENGINE_COMPONENT");
        Component& copy = node->Attach(create());
        links.Add(source, copy);
        uncopied.push_back({&copy, &source});
    }
    node->_children.reserve(original._children.size());
    for (const auto& child : original._children) {
        // A doomed child is left out with everything below it, and so never gets a pair in
        // `links`.
        if (!child->_doomed) node->Link(CopyNodes(*child, links, uncopied));
    }
    return node;
}

}  // namespace engine
