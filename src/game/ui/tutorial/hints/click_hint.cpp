/*
 * Runs one endless routine that scales up to three child buttons, one after another, and ends once
 * a booster has been used. A reset stops the routine, and the step after the reset restores the
 * scales and starts it anew.
 */
#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/tween/motions.h"
#include "game/core/prefs/extentions.h"
#include "game/match/reset/resettable.h"

namespace nebrix {
namespace {

/// Bounces its children in turn to invite a press, until the player has used a booster.
class ClickHint final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("waitTime", _waitTime).Range(0);
        fields.Optional("bounceTime", _bounceTime).Range(0);
        fields.Optional("bounceWait", _bounceWait).Range(0);
        fields.Optional("bounceStrength", _bounceStrength).Range(0);
    }

    int resetPriority() const override { return -10; }
    int postResetPriority() const override { return 30; }
    void ResetActor() override { _bouncing.Stop(); }

    void PostResetActor() override {
        // A routine stopped in mid-bounce leaves its button at an odd size, so all children go
        // back to rest first.
        for (engine::Node* button : node().children()) button->SetLocalScale(engine::Vec3(kRestScale));
        // Started by hand, because a node that stayed active through the reset is not enabled
        // anew. An inactive one starts when it is next enabled.
        if (node().IsActive()) OnEnable();
    }

private:
    static constexpr float kRestScale = 0.9f;
    static constexpr int kMostButtons = 3;

    void OnEnable() override { _bouncing = StartRoutine(Bounce()); }

    engine::Routine Bounce() {
        co_await engine::RealSeconds(_waitTime + engine::Looks().Range(0.5f, 1.5f));
        // The children are counted again on each turn, since they can change during the waits; the
        // check for none also keeps the remainder below from dividing by zero.
        for (int turn = 0; node().childCount() > 0 && !Extentions::IsUsedBooster(); ++turn) {
            // With five children the turns go 0, 1, 2, 0, so the fourth and fifth never bounce;
            // with two they go 0, 1, 0.
            const engine::Ref button = node().child(turn % std::min(node().childCount(), kMostButtons));
            // The peak comes from the scale of this node, not from that of the button.
            co_await engine::ScaleTo(*button, node().localScale() * _bounceStrength, _bounceTime);
            // The button may have been destroyed while it was growing, so the reference is tested
            // again.
            if (button) co_await engine::ScaleTo(*button, kRestScale, _bounceTime);
            co_await engine::Seconds(_bounceWait);
        }
    }

    float _waitTime = 0;
    float _bounceTime = 1;
    float _bounceWait = 0;
    float _bounceStrength = 1;
    engine::RoutineHandle _bouncing;
};
ENGINE_COMPONENT(ClickHint);

}  // namespace
}  // namespace nebrix
