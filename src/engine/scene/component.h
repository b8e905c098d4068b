#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/data/fields.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
class RectTransform;

/// A piece of behaviour on a node. Override the steps that you need; what a step throws is logged and the frame
/// goes on. A constructor only sets defaults: templates hold components that never come to life.
class Component : public Object {
public:
    /// Names the design data and operations. A subclass calls its base's first. Every component also reads `enabled`.
    virtual void Describe(Fields&) {}

    std::string DebugName() const override;

    Node& node() const { return *_node; }
    /// The node's rectangle on the interface; throws when it has none.
    RectTransform& rect() const;

    /// A disabled component gets no updates. Its routines go on.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene: between OnEnable and OnDisable.
    bool IsLive() const { return _live; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs at once up to its first wait, and ends when the node is deactivated or this component destroyed.
    /// On a node that is not active in the scene nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once the whole file is read and linked, and not for copies. Throw to refuse the data.
    virtual void AfterLoad() {}
    /// Inside the instantiation or scene load, whether active or not. The whole tree exists and is linked, and
    /// all of it is created, parents first, before any of it is enabled.
    virtual void OnCreate() {}
    /// At every activation. The node may deactivate itself here.
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// At every deactivation, and before OnDestroy.
    virtual void OnDisable() {}
    /// Also at scene unload and at quit. Everything that goes in the same sweep can still be reached.
    virtual void OnDestroy() {}

    /// The program was minimised or came back; the program is about to end.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The node got another parent; the node's children were added to, removed, reordered or switched on or off.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    /// The node's world pose changed for the first time since it was last read. Only take note here.
    virtual void OnMoved() { _deafToMoves = true; }

private:
    friend class Lifecycle;
    friend class Node;
    friend class TreeBuilder;

    enum Step : uint8_t { kUpdate, kPhysicsStep, kLateUpdate, kStepCount };

    // A step that is not overridden takes the component off that step's list, so it costs nothing from then on.
    /// Every frame, also at time scale 0.
    virtual void OnUpdate() { _skipsStep[kUpdate] = true; }
    /// Before each physics step, 50 times a second of scaled time.
    virtual void OnPhysicsStep() { _skipsStep[kPhysicsStep] = true; }
    /// After all updates, routines and tweens.
    virtual void OnLateUpdate() { _skipsStep[kLateUpdate] = true; }

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroyed = false;
    bool _skipsStep[kStepCount] = {};
    bool _deafToMoves = false;
    bool _listed[kStepCount] = {};
};

/// Makes a Component class known to the loader; see ENGINE_COMPONENT.
struct ComponentType {
    using Factory = std::unique_ptr<Component> (*)();
    ComponentType(std::string_view name, const std::type_info& type, Factory create);

    /// Null for a class that was not registered.
    static Factory Find(std::string_view name);
    static Factory Find(const std::type_info& type);
};

}  // namespace engine

/// Put in the class's .cpp, inside its namespace: ENGINE_COMPONENT(Joystick) registers the class under its own name.
/// The _AS form gives the data another name for it.
#define ENGINE_COMPONENT(...) ENGINE_COMPONENT_AS(__VA_ARGS__, #__VA_ARGS__)
#define ENGINE_COMPONENT_AS(Class, name)                                    \
    static const ::engine::ComponentType ENGINE_JOIN(kComponent, __LINE__)( \
        name, typeid(Class), []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); })

#include "engine/scene/node.h"
