/*
 * Turns text such as "Shop.ScrollTo(3, true)" into a target, an operation and arguments at load,
 * and calls them in order later. Loading splits the text, resolves the target and binds once as a
 * check. Invoking looks the operation up by name and binds afresh, since an action holds a
 * reference and a name rather than a function.
 */
#include "engine/scene/action_list.h"

#include <fmt/format.h>

#include "engine/base/text_format.h"

namespace engine {
namespace {

/// Empty when the target has no such operation.
Fields::Binder FindOperation(Object& target, std::string_view name) {
    Fields fields(name);
    if (auto* component = dynamic_cast<Component*>(&target)) {
        component->Describe(fields);
    } else {
        auto* node = static_cast<Node*>(&target);
        fields.Operation("SetActive", node, &Node::SetActive);
        fields.Operation("Destroy", node, &Node::Destroy);
    }
    return fields.operation();
}

// Components come before the node, so one that declares its own SetActive or Destroy takes
// precedence over the node's, and the first in order wins.
Object* FindPerformer(Node& node, std::string_view operation) {
    for (const auto& component : node.components()) {
        if (FindOperation(*component, operation)) return component.get();
    }
    return FindOperation(node, operation) ? &node : nullptr;
}

Object& ResolveTarget(const DataNode& action, std::string_view nodeName, std::string_view operation,
                      const LoadContext& context) {
    Node* node = &ResolveNode(action.WithText(std::string(nodeName.empty() ? "." : nodeName)), context);
    // A named node is tried alone; only an unnamed call climbs to the parents.
    for (; node; node = nodeName.empty() ? node->parent() : nullptr) {
        if (Object* performer = FindPerformer(*node, operation)) return *performer;
    }
    action.Fail(fmt::format("nothing {} has an operation '{}'",
                            nodeName.empty() ? "on this node or above it" : fmt::format("on {}", nodeName), operation));
}

/// `text` is "(a, b)" or empty.
DataNode ParseArguments(const DataNode& action, std::string_view text) {
    if (text.empty()) return action.WithItems({});
    if (!text.ends_with(')')) action.Fail("the arguments lack their ')'; put the call in quotes");
    // "(3, true)" becomes "[3, true]" and "()" becomes "[]", so the data parser reads the
    // arguments as a list.
    return DataNode::Parse(fmt::format("[{}]", text.substr(1, text.size() - 2)), action.file(), action.line());
}

std::function<void()> Bind(Object& target, std::string_view operation, const DataNode& arguments) {
    auto* component = dynamic_cast<Component*>(&target);
    return FindOperation(target, operation)(arguments, {component ? &component->node() : static_cast<Node*>(&target)});
}

}  // namespace

void ActionList::Invoke() const {
    for (const Action& action : _actions) {
        if (!action.target) continue;
        Guard([&] { Bind(*action.target, action.operation, action.arguments)(); },
              [&] { return fmt::format("{} of {}", action.operation, DescribeOwner(action.target.handle())); });
    }
}

void Codec<ActionList>::Load(ActionList& list, const DataNode& data, const LoadContext& context) {
    list._actions.clear();
    for (const DataNode& item : data.IsScalar() ? std::span(&data, 1) : data.items()) {
        const std::string_view text = Trim(item.AsText());
        // The dot is sought only before the bracket, so the one in "Fade(0.5)" does not split off
        // a node name.
        const std::string_view call = text.substr(0, text.find('('));
        const size_t dot = call.rfind('.');
        const std::string_view nodeName = dot == std::string_view::npos ? "" : call.substr(0, dot);
        // Without a dot, npos + 1 wraps to 0 and the whole call is the operation.
        const std::string operation(call.substr(dot + 1));

        Object& target = ResolveTarget(item, nodeName, operation, context);
        const DataNode arguments = ParseArguments(item, text.substr(call.size()));
        Bind(target, operation, arguments);  // refuses wrong arguments now rather than at the first call
        list._actions.push_back({target, operation, arguments});
    }
}

void Codec<ActionList>::Copy(ActionList& copy, const ActionList& original, const Relinker& links) {
    copy = original;
    for (ActionList::Action& action : copy._actions) {
        // A target inside the copied tree is swapped for its copy; one outside stays shared with
        // the original.
        if (Object* inside = links.CopyOf(action.target.handle())) action.target = inside;
    }
}

}  // namespace engine
