// Abilities that work around the player's hole while it is in play. Their routines are the hole's: they end when it
// is swallowed, and its respawn starts them again.

#include "game/boosters/booster_container.h"
#include "game/boosters/types/enemy_radar_booster.h"
#include "game/boosters/types/freeze_booster.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/skins/abilities/ability_hooks.h"
#include "game/skins/abilities/ability_parameters.h"
#include "game/skins/abilities/base_ability.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

/// `radius` is in scales of the player's hole.
bool IsNearPlayer(const engine::Node& bot, float radius) {
    const engine::Node& hole = Match::player->node();
    return hole.IsActive() && glm::distance(hole.position(), bot.position()) < hole.localScale().x * radius;
}

class AuraAbility : public ConstantAbility, public IOnStartSkinAbility, public IOnRespawnSkinAbility {};

/// The mark on a slowed bot, which goes when the bot gets away.
class DeceleratorEffect final : public engine::Component {
public:
    float radiusMultiplier = 0;

private:
    void OnUpdate() override {
        if (!Match::player || !IsNearPlayer(*node().parent(), radiusMultiplier)) node().Destroy();
    }
};

/// Slows the bots nearby, unless all of them are frozen anyway.
class DeceleratorAbility final : public AuraAbility {
public:
    void Describe(engine::Fields& fields) {
        fields.Required("radiusMultiplier", _radiusMultiplier).Range(0);
        fields.Required("freezeMultiplier", _freezeMultiplier).Range(0, 1);
    }
    std::array<float, 2> Stats() const { return {_freezeMultiplier * 100, _radiusMultiplier}; }

    void Activate() override { Match::player->StartRoutine(FindToSlowEnemy()); }

private:
    static constexpr float kInterval = 0.5f;
    /// Outlasts the interval, so that a bot that stays near is slowed without a break.
    static constexpr float kSlowSeconds = 0.6f;
    static constexpr float kEffectScale = 7;
    static constexpr float kEffectHeight = 0.1f;
    static constexpr std::string_view kEffectName = "DeceleratorEffect";

    engine::Routine FindToSlowEnemy() const {
        for (;;) {
            if (!FreezeBooster::isActive && SlowBotsNearby()) ReportMoment();
            co_await engine::Seconds(kInterval);
        }
    }

    bool SlowBotsNearby() const {
        bool isAnySlowed = false;
        for (const engine::Ref<Enemy>& bot : Match::enemies) {
            if (!bot || !bot->node().IsActive() || !IsNearPlayer(bot->node(), _radiusMultiplier)) continue;
            bot->TempDecelerate(kSlowSeconds, _freezeMultiplier);
            if (!bot->node().Find(kEffectName)) Mark(bot->node());
            isAnySlowed = true;
        }
        return isAnySlowed;
    }

    void Mark(engine::Node& bot) const {
        engine::Node& effect =
            App::prefabs().deceleratorEffect.Instantiate(bot, bot.position() + engine::kUp * kEffectHeight);
        effect.SetLocalScale(engine::Vec3(kEffectScale / bot.localScale().x));
        effect.SetName(std::string(kEffectName));
        effect.Require<DeceleratorEffect>().radiusMultiplier = _radiusMultiplier;
        Match::player->AddTempObject(effect);
    }

    float _radiusMultiplier = 0;
    float _freezeMultiplier = 0;
};

/// Draws lines to the bots nearby.
class EnemyRadarAbility final : public AuraAbility, public IImitatesBooster {
public:
    void Describe(engine::Fields& fields) { fields.Required("radius", _radius).Range(0); }
    std::array<float, 1> Stats() const { return {_radius}; }
    BoosterType imitatedBooster() const override { return BoosterType::EnemyRadar; }

    void Activate() override {
        Match::player->StartRoutine(RadarRoutine());
        ReportStart();
    }

private:
    /// Goes with the routine that holds it, however that ends.
    struct ScopedLines : RadarLines {
        ~ScopedLines() { Clear(); }
    };

    engine::Routine RadarRoutine() const {
        for (ScopedLines lines;;) {
            lines.Update(_radius);
            if (lines.IsAnyShown()) ReportMoment();
            co_await engine::Seconds(RadarLines::kInterval);
        }
    }

    float _radius = 0;
};

/// The Freeze booster, at the player's upgrade level, for the whole match.
class FreezeAbility final : public AuraAbility, public IImitatesBooster {
public:
    void Describe(engine::Fields&) {}
    std::array<float, 1> Stats() const {
        return {GetCurrentBoosterCharacteristics<FreezeBoosterCharacteristics>(BoosterType::Freeze).speedMultiplier};
    }
    BoosterType imitatedBooster() const override { return BoosterType::Freeze; }

    void Activate() override {
        FreezeBooster::ForceSetIsActive(true);
        Messenger::Broadcast(GameEventsBoosters::START_FREEZE);
        ReportStart();
    }
};

/// Draws in the objects that fit.
class MagnetoAbility final : public AuraAbility {
public:
    void Describe(engine::Fields& fields) {
        fields.Optional("radiusMultiplier", _radiusMultiplier).Range(0);
        fields.Optional("speedMultiplier", _speedMultiplier).Range(0);
    }
    std::array<float, 1> Stats() const { return {_radiusMultiplier}; }

    void Activate() override {
        PlayerControl& player = *Match::player;
        _routine.Stop();
        // A hole that respawns still wears its effect.
        if (!_effect || !_effect->IsWithin(player.node())) {
            _effect = App::prefabs().magnetoEffect.Instantiate(player.node());
        }
        _routine = player.StartRoutine(FindFood());
        ReportStart();
    }

private:
    static constexpr float kInterval = 0.3f;

    engine::Routine FindFood() const {
        for (;;) {
            Pull(Match::player->node());
            co_await engine::Seconds(kInterval);
        }
    }

    /// Unlike the booster's, its reach grows with the root of the multiplier.
    void Pull(const engine::Node& hole) const {
        const engine::Vec3 center = hole.position();
        const float scale = hole.worldScale().x;
        for (const FoodModel& model : Match::foodModels) {
            if (!model.isLive || model.level > Match::playerLevel) continue;
            if (engine::SquaredDistance(center, model.position) > scale * scale * _radiusMultiplier) continue;
            if (model.food) model.food->Magneto(_radiusMultiplier, _speedMultiplier);
        }
    }

    float _radiusMultiplier = 1.5f;
    float _speedMultiplier = 5;
    engine::RoutineHandle _routine;
    engine::Ref<engine::Node> _effect;
};

/// Scores for each bot nearby.
class VampireAbility final : public AuraAbility, public IImitatesBooster {
public:
    void Describe(engine::Fields& fields) {
        fields.Required("radiusMultiplier", _radiusMultiplier).Range(0);
        fields.Required("scoreMultiplier", _scoreMultiplier).Range(1);
    }
    std::array<float, 2> Stats() const { return {_scoreMultiplier, _radiusMultiplier}; }
    BoosterType imitatedBooster() const override { return BoosterType::Vampire; }

    void Activate() override { Match::player->FindVampireEnemy(_scoreMultiplier, _radiusMultiplier, this); }

private:
    float _radiusMultiplier = 0;
    float _scoreMultiplier = 0;
};

ENGINE_COMPONENT(DeceleratorEffect);
NEBRIX_ABILITY(DeceleratorAbility);
NEBRIX_ABILITY(EnemyRadarAbility);
NEBRIX_ABILITY(FreezeAbility);
NEBRIX_ABILITY(MagnetoAbility);
NEBRIX_ABILITY(VampireAbility);

}  // namespace
}  // namespace nebrix
