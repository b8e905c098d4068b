#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Makes every call from the engine into a component's steps. For the scene's own classes and the frame loop.
/// Nothing is freed outside Sweep, so plain pointers stay good across the calls.
class Lifecycle {
public:
    static std::unique_ptr<Node> CreateRoot(std::string name);

    /// After a node got a parent or its switch changed: creates, enables and disables what lies below it.
    static void Refresh(Node& node, bool inScene);
    /// Brings one component in line with its own switch and its node's.
    static void Reconcile(Component& component);
    static void NotifyParentChanged(Node& node);
    static void NotifyChildrenChanged(Node& node);

    static void Doom(Node& node);
    static void Doom(Component& component);

    // The steps of a frame.
    static void StartNewComponents();
    static void PhysicsStep() { Run(Component::kPhysicsStep); }
    static void Update() { Run(Component::kUpdate); }
    static void LateUpdate() { Run(Component::kLateUpdate); }
    /// Destroys all that is doomed.
    static void Sweep();

    static void NotifyPause(bool paused);
    static void NotifyQuit();

private:
    static void Propagate(Node& node, bool inScene, bool parentActive, std::vector<Component*>& affected);
    static void Create(Component& component);
    static void Enlist(Component& component);
    static void Run(Component::Step step);
    static void NotifyDestroyed(Component& component);
    static void Free(Component& component);
    template <class Step>
    static void NotifyCreated(Node& node, Step step);
};

}  // namespace engine
