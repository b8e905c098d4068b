#include "engine/animation/animation.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

/// Starts the Animation on its node afresh with every match.
class AnimationResettableActor final : public engine::Component, public IResettableActor {
public:
    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 0; }
    void ResetActor() override { node().Require<engine::Animation>().Stop(); }
    void PostResetActor() override { node().Require<engine::Animation>().Play(); }
};

/// Lets design data put its node back where it began.
class LocalPositionResetter final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Operation("StartReset", this, &LocalPositionResetter::StartReset);
    }

    void StartReset() { node().SetLocalPosition(_startPosition); }

private:
    void OnCreate() override { _startPosition = node().localPosition(); }

    engine::Vec3 _startPosition{0};
};

ENGINE_COMPONENT(AnimationResettableActor);
ENGINE_COMPONENT(LocalPositionResetter);

}  // namespace nebrix
