#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Calls that design data binds to a button or an event; one, or a list:
///     onClick: [Close, Settings.Open, "Hint.SetActive(false)", "Shop.ScrollTo(3, true)"]
/// The name before the dot is a node, found like any reference, one of whose components declares the operation in
/// its `Describe`. Without a name it is the nearest such component on this node or above. Every node also has
/// `SetActive(flag)` and `Destroy`.
class ActionList {
public:
    /// In order. A call whose target is gone is passed over; one that throws is logged.
    void Invoke() const;
    bool empty() const { return _actions.empty(); }

private:
    friend struct Codec<ActionList>;

    struct Action {
        Ref<Object> target;
        std::string operation;
        DataNode arguments;
    };

    std::vector<Action> _actions;
};

template <>
struct Codec<ActionList> {
    static void Load(ActionList& list, const DataNode& data, const LoadContext& context);
    static void Copy(ActionList& copy, const ActionList& original, const Relinker& links);
};

}  // namespace engine
