#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"
#include "game/match/reset/resettable.h"

namespace nebrix {
namespace {

/// Keeps facing the player's hole once any hole has touched it.
class LookAtRotation final : public engine::Component, public engine::ContactListener, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("speed", _speed).Range(0); }

    void OnTriggerEnter(engine::Collider& other) override {
        const std::string& tag = other.node().tag();
        if (tag != "Player" && tag != "enemy") return;
        if (!_facing.IsRunning()) _facing = StartRoutine(FacePlayer());
        if (_sphereCollider) _sphereCollider->SetEnabled(false);
    }

    int resetPriority() const override { return -10; }
    int postResetPriority() const override { return 30; }
    void ResetActor() override { _facing.Stop(); }

    void PostResetActor() override {
        node().SetLocalRotation(_startRotation);
        if (_sphereCollider) _sphereCollider->SetEnabled(true);
    }

private:
    void OnCreate() override {
        _sphereCollider = node().Get<engine::SphereCollider>();
        _startRotation = node().localRotation();
    }

    void OnEnable() override { node().SetLocalRotation(_startRotation); }

    engine::Routine FacePlayer() {
        while (true) {
            if (!LocalInformation::player) {
                co_await engine::Seconds(1);
                continue;
            }
            const engine::Vec3 way = LocalInformation::player->node().position() - node().position();
            const engine::Quat facing = engine::LookRotation({way.x, 0, way.z});
            node().SetRotation(engine::RotateTowards(node().rotation(), facing, _speed * engine::Time::delta()));
            co_await engine::EndOfFrame();
        }
    }

    /// Degrees a second.
    float _speed = 20;

    engine::Ref<engine::SphereCollider> _sphereCollider;
    /// Relative to the parent, because the location turns under it from match to match.
    engine::Quat _startRotation = engine::kNoRotation;
    engine::RoutineHandle _facing;
};

ENGINE_COMPONENT(LookAtRotation);

}  // namespace
}  // namespace nebrix
