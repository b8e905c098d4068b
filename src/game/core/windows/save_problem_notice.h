#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "platform/preferences.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace nebrix {

/// Above the screens and below their forms: while the game cannot store what it holds, a small notice that says so
/// and why. It appears once when saving starts to fail, stays while it fails, and goes in the first frame in which
/// saving works again. It lies at the centre of the latest `SaveProblemSpot` that shows, clear of that screen's
/// controls; a form that opens lies over it.
class SaveProblemNotice final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// For the whole run.
    static void Create();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Tell(platform::SaveProblem problem);
    void FollowSpot();

    engine::Ref<engine::Label> _reason;
    engine::Ref<engine::CanvasGroup> _group;
    /// What the player is being told of; None while saving works.
    platform::SaveProblem _told = platform::SaveProblem::None;
    engine::Tween _glide;
    engine::Vec3 _glideTarget{0};
};

/// Where a screen has room for the save-problem notice. The latest that shows holds it.
class SaveProblemSpot final : public engine::Component {
public:
    /// Null when none shows.
    static const SaveProblemSpot* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nebrix
