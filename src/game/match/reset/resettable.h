#pragma once

namespace nebrix {

/// A component that brings itself back when a match restarts on the loaded scene. All resets run, from the highest
/// priority down, and then all post-resets. It takes part only if it lies under a root of the SceneResetContext.
class IResettableActor {
public:
    virtual ~IResettableActor() = default;

    virtual int resetPriority() const = 0;
    virtual int postResetPriority() const = 0;
    virtual void ResetActor() = 0;
    virtual void PostResetActor() = 0;
};

/// The same for swallowable objects, which are too many to take a frame each: they follow the actors in one step.
class IResettableFood {
public:
    virtual ~IResettableFood() = default;

    virtual int resetPriority() const = 0;
    virtual int postResetPriority() const = 0;
    virtual void ResetActor() = 0;
    virtual void PostResetActor() = 0;
};

}  // namespace nebrix
