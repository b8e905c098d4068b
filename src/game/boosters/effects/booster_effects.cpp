// Behaviours on the effects of boosters, and of the skins that imitate them. Each runs by itself.

#include <numbers>

#include "engine/base/random.h"
#include "engine/effects/particle_system.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/types/freeze_booster.h"
#include "game/boosters/types/magneto_booster.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"
#include "game/match/steering/joystick.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;
using engine::ParticleSystem;
using engine::Routine;

/// Bots wear the same skins as the player, but without their powers.
bool IsOnPlayer(const engine::Node& effect) {
    return Match::player && effect.IsWithin(Match::player->node());
}

/// Leaves a fire behind every second while the player steers.
class CreateFire final : public engine::Component {
    static constexpr int kMaxFires = 500;
    static constexpr float kInterval = 1;
    static constexpr float kFireSize = 0.2f;

    void OnEnable() override { StartRoutine(Trail()); }

    Routine Trail() {
        while (_count <= kMaxFires) {
            co_await engine::Seconds(kInterval);
            if (IsOnPlayer(node()) && Match::joystick && Match::joystick->visible()) Ignite();
        }
    }

    void Ignite() {
        const engine::Vec3 size = Match::player->node().localScale();
        const engine::Vec3 shift{_random.Range(-0.5f, 0.5f), 0, _random.Range(-0.5f, 0.5f)};
        const engine::Quat turn = engine::AngleAxis(static_cast<float>(_random.Range(0, 360)), engine::kUp);
        engine::Node& fire =
            App::prefabs().fire.Instantiate(engine::World::scene(), node().position() + shift * size, turn);
        fire.SetLocalScale(engine::Vec3(kFireSize * size.x));
        Match::player->AddTempObject(fire);
        ++_count;
    }

    engine::Random _random{1};
    int _count = 0;
};

/// Ice that goes when its time is up, or Freeze ends.
class DestroyParticle final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("selfDuration", _selfDuration); }

private:
    void OnCreate() override {
        node().DestroyAfter(_selfDuration ? node().Require<ParticleSystem>().duration()
                                          : GetCurrentBoosterCharacteristics(BoosterType::Freeze).activeTime);
    }

    void OnUpdate() override {
        if (!FreezeBooster::isActive) node().Destroy();
    }

    bool _selfDuration = true;
};

/// Removes one-shot particles once they have played.
class DestroyParticles final : public engine::Component {
    void OnCreate() override { node().Require<ParticleSystem>().settings().destroyWhenDone = true; }
};

/// Freezes the bots for the rest of the match.
class FrostEffect final : public engine::Component {
    void OnStart() override {
        if (IsOnPlayer(node())) StartRoutine(FreezeSoon());
    }

    static Routine FreezeSoon() {
        co_await engine::Seconds(1);
        FreezeBooster::ForceSetIsActive(true);
        Messenger::Broadcast(GameEventsBoosters::START_FREEZE);
    }
};

/// The vampire's mark on a bot, which lasts while the player stays near.
class RotateToObject final : public engine::Component {
    /// In hole scales.
    static constexpr float kReach = 3;

    void OnCreate() override {
        Messenger::AddListener(GameEventsBoosters::STOP_VAMPIRE, this, &RotateToObject::Vanish);
    }
    void OnDestroy() override {
        Messenger::TryRemoveListener(GameEventsBoosters::STOP_VAMPIRE, this, &RotateToObject::Vanish);
    }

    void OnUpdate() override {
        if (!Match::player) return Vanish();
        const engine::Node& hole = Match::player->node();
        if (glm::distance(hole.position(), node().position()) > kReach * hole.localScale().x) Vanish();
    }

    void Vanish() { node().Destroy(); }
};

/// Particles under a larger hole fall harder, in a narrower jet.
class SetAddBoosterGravity final : public engine::Component {
    void OnCreate() override {
        const float size = node().parent()->localScale().x;
        engine::ParticleSettings& settings = node().Require<ParticleSystem>().settings();
        settings.gravity = {settings.gravity.min * size / 3, settings.gravity.max * size / 3};
        settings.angle = (size / -35 + 1) * 2 + 5;
    }

    void OnStart() override { node().Require<ParticleSystem>().Play(); }
};

/// A weak magnet that never ends.
class KestrowEffect final : public engine::Component {
    static constexpr float kReach = std::numbers::sqrt2_v<float>;
    static constexpr float kRadius = 2;
    static constexpr float kSpeed = 5;

    void OnEnable() override { StartRoutine(Whirl()); }

    Routine Whirl() {
        if (!IsOnPlayer(node())) co_return;
        if (!_effect) _effect = App::prefabs().magnetoEffect.Instantiate(node());
        while (Match::player) {
            PullFoodWithin(kReach, kRadius, kSpeed);
            co_await engine::Seconds(kMagnetInterval);
        }
    }

    engine::Ref<engine::Node> _effect;
};

ENGINE_COMPONENT(CreateFire);
ENGINE_COMPONENT(DestroyParticle);
ENGINE_COMPONENT(DestroyParticles);
ENGINE_COMPONENT(FrostEffect);
ENGINE_COMPONENT(RotateToObject);
ENGINE_COMPONENT(SetAddBoosterGravity);
ENGINE_COMPONENT(KestrowEffect);

}  // namespace

}  // namespace nebrix
