/*
 * Takes components through creation, enabling, start, frame steps and destruction, with each hook
 * guarded so that one that throws does not stop the rest. Refresh recomputes the flags of a
 * subtree, then creates and reconciles its components; going live puts a component on the shared
 * schedule. StartNewComponents moves newcomers on to the step lists, which Run walks. Doomed
 * objects also wait in the schedule, until Sweep notifies and frees them.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Schedule {
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, 3> steps;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

Schedule& TheSchedule() {
    static Schedule schedule;
    return schedule;
}

template <class Step>
void Call(Component& component, Step step) {
    Guard([&] { std::invoke(step, component); }, [&] { return component.DebugName(); });
}

/// Calls `visit` for each object that still exists when its turn comes.
template <class T, class Visit>
void ForEachAlive(const std::vector<Ref<T>>& objects, Visit visit) {
    for (const Ref<T>& object : objects) {
        if (object) visit(*object);
    }
}

}  // namespace

std::unique_ptr<Node> Lifecycle::CreateRoot(std::string name) {
    auto root = std::make_unique<Node>(std::move(name));
    Refresh(*root, true);
    return root;
}

void Lifecycle::Refresh(Node& node, bool inScene) {
    // Collected before any hook runs, as a hook may change the tree that is being walked.
    std::vector<Component*> affected;
    Propagate(node, inScene, !node._parent || node._parent->_active, affected);
    for (Component* component : affected) {
        if (!component->node()._active) component->StopAllRoutines();
    }
    for (Component* component : affected) Create(*component);
    for (Component* component : affected) Reconcile(*component);
}

void Lifecycle::Propagate(Node& node, bool inScene, bool parentActive, std::vector<Component*>& affected) {
    const bool active = inScene && parentActive && node._activeSelf;
    // Nothing below can differ either, so an unchanged node ends the walk, as when a node is
    // switched under an inactive parent.
    if (node._inScene == inScene && node._active == active) return;
    node._inScene = inScene;
    node._active = active;
    for (const auto& component : node._components) affected.push_back(component.get());
    for (const auto& child : node._children) Propagate(*child, inScene, active, affected);
}

void Lifecycle::Create(Component& component) {
    if (component._created || !component.node()._inScene) return;
    component._created = true;
    Call(component, &Component::OnCreate);
}

void Lifecycle::Reconcile(Component& component) {
    if (!component._node) return;
    Create(component);
    // Read afresh, so a hook that deactivated the node earlier in the same Refresh is respected.
    const bool live = component._enabled && !component._destroyed && component.node()._active;
    if (component._live == live) return;
    // Set before the hook runs: if OnEnable disables its own component, the nested call sees it
    // live and runs OnDisable instead of returning early.
    component._live = live;
    if (live) Enlist(component);
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Enlist(Component& component) {
    if (!component._started) {
        TheSchedule().unstarted.emplace_back(component);
        return;
    }
    for (size_t step = 0; step < Component::kStepCount; ++step) {
        // A component switched off and on between two passes is still on the list; adding it again
        // would run its step twice a pass.
        if (component._listed[step] || component._skipsStep[step]) continue;
        component._listed[step] = true;
        TheSchedule().steps[step].emplace_back(component);
    }
}

void Lifecycle::StartNewComponents() {
    std::vector<Ref<Component>>& unstarted = TheSchedule().unstarted;
    std::vector<Ref<Component>> held;
    while (!unstarted.empty()) {
        // OnStart may bring in more components, which collect in the emptied list and start in the
        // next round.
        ForEachAlive(std::exchange(unstarted, {}), [&](Component& component) {
            if (component._started || !component._live) return;
            // Kept aside until the loop is over; put back at once, they would keep it from ending.
            if (!World::MayRun(component.handle())) return held.push_back(component);
            component._started = true;
            // Needs `_started` to be set already, or Enlist would put the component back among the
            // unstarted.
            Enlist(component);
            Call(component, &Component::OnStart);
        });
    }
    unstarted = std::move(held);
}

void Lifecycle::Run(Component::Step step) {
    // In the order of Component::Step, which indexes it.
    constexpr std::array kSteps{&Component::OnUpdate, &Component::OnPhysicsStep, &Component::OnLateUpdate};
    std::vector<Ref<Component>>& list = TheSchedule().steps[step];

    // Compacts as it goes. Components that join during the pass stand beyond `count`, and wait for the next.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].get();
        if (!component) continue;
        if (component->_live && World::MayRun(component->handle())) Call(*component, kSteps[step]);
        // Judged after the call, as the step may have disabled the component or, in its default
        // body, marked itself as skipped.
        component->_listed[step] = component->_live && !component->_skipsStep[step];
        if (component->_listed[step]) list[kept++] = list[i];
    }
    // If the second of three entries is gone, the third moves to slot 1, `kept` is 2 and slot 2 is
    // erased; newcomers from slot 3 on close up.
    list.erase(list.begin() + static_cast<ptrdiff_t>(kept), list.begin() + static_cast<ptrdiff_t>(count));
}

template <class Step>
void Lifecycle::NotifyCreated(Node& node, Step step) {
    // By index: a step may add components.
    for (size_t i = 0; i < node._components.size(); ++i) {
        Component& component = *node._components[i];
        if (component._created && !component._destroyed) Call(component, step);
    }
}

void Lifecycle::NotifyParentChanged(Node& node) {
    NotifyCreated(node, &Component::OnParentChanged);
}

void Lifecycle::NotifyChildrenChanged(Node& node) {
    NotifyCreated(node, &Component::OnChildrenChanged);
}

void Lifecycle::NotifyPause(bool paused) {
    for (Component* component : World::FindAll<Component>()) {
        Call(*component, [paused](Component& it) { it.OnPause(paused); });
    }
}

void Lifecycle::NotifyQuit() {
    for (Component* component : World::FindAll<Component>()) Call(*component, &Component::OnQuit);
}

void Lifecycle::Doom(Node& node) {
    if (!std::exchange(node._doomed, true)) TheSchedule().doomedNodes.emplace_back(node);
}

void Lifecycle::Doom(Component& component) {
    TheSchedule().doomedComponents.emplace_back(component);
}

void Lifecycle::NotifyDestroyed(Component& component) {
    // Marked first, so that Reconcile finds the component no longer live and runs OnDisable before
    // OnDestroy.
    if (std::exchange(component._destroyed, true)) return;
    component.StopAllRoutines();
    Reconcile(component);
    if (component._created) Call(component, &Component::OnDestroy);
}

void Lifecycle::Free(Component& component) {
    auto& siblings = component.node()._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Held to the end of the function, so the destructor runs with the list already in order and
    // `component` can still be used below.
    const std::unique_ptr<Component> removed = std::move(*place);
    siblings.erase(place);
    // The others have moved up.
    component.node()._deafComponents = 0;
}

void Lifecycle::Sweep() {
    Schedule& schedule = TheSchedule();
    // OnDisable and OnDestroy may doom more objects, which go in another round.
    while (!schedule.doomedNodes.empty() || !schedule.doomedComponents.empty()) {
        const auto nodes = std::exchange(schedule.doomedNodes, {});
        const auto components = std::exchange(schedule.doomedComponents, {});

        ForEachAlive(nodes, [](Node& node) { Refresh(node, false); });
        ForEachAlive(components, NotifyDestroyed);
        ForEachAlive(nodes, [](Node& node) {
            for (Component* it : node.GetAllInChildren<Component>(Search::IncludeInactive)) NotifyDestroyed(*it);
        });

        ForEachAlive(components, Free);
        ForEachAlive(nodes, [](Node& node) {
            Node& parent = *node._parent;
            // The returned owner is dropped here, which frees the whole subtree; hence the parent
            // is fetched first.
            node.Detach();
            NotifyChildrenChanged(parent);
        });
    }
}

}  // namespace engine
