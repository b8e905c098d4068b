// Abilities that bring allied holes for a while. Their routines are the match manager's, and end with the match.

#include "game/boosters/boosters_controller.h"
#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_manager.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_clone.h"
#include "game/match/holes/player_clones_controller.h"
#include "game/match/holes/player_control.h"
#include "game/skins/abilities/ability_hooks.h"
#include "game/skins/abilities/ability_parameters.h"
#include "game/skins/abilities/base_ability.h"

namespace nebrix {
namespace {

using Match = LocalInformation;
using CloneRef = engine::Ref<PlayerClone>;

// While the player is at level 0 the clone copies the player's present size and `level` is
// ignored. Later the size comes from the location's limit for `level`: a limit of 2 with factors
// of 1.5 and 1 gives a scale of 3 on each axis.
engine::Vec3 CloneSize(int level) {
    if (Match::playerLevel == 0) return Match::player->node().localScale();
    const GameController& location = *ApplicationController::gameController;
    return engine::Vec3(location.levelsLimits.at(level) * location.holeSizeUpKoef * BoostersController::SizeKoef());
}

CloneRef Enlist(PlayerClone& clone) {
    Match::playerClonesController->AddClone(clone);
    return clone;
}

// The routines call this after a long wait, when the reference may be empty; such a clone is
// skipped.
void Dismiss(CloneRef clone) {
    if (clone) Match::playerClonesController->OnCloneEaten(*clone);
}

class CloneAbility : public ChanceAbility {
public:
    void Describe(engine::Fields& fields) {
        // Describe is not virtual here, so each level of the hierarchy has to call its parent's,
        // or `chance` would not be read and would stay 0.
        ChanceAbility::Describe(fields);
        fields.Required("lifetime", _lifetime).Range(0);
    }
    std::array<float, 2> Stats() const { return {percent(), _lifetime}; }

protected:
    float _lifetime = 0;
};

/// The match starts with a few small clones.
class TeamAbility final : public CloneAbility, public IOnStartSkinAbility {
public:
    RarityType rarity() const override { return RarityType::Single; }
    void Describe(engine::Fields& fields) {
        CloneAbility::Describe(fields);
        fields.Required("clonesAmount", _clonesAmount).Range(1);
    }
    // Hides the parent's Stats, so the catalogue shows the number of clones in place of the
    // lifetime. The order must match the catalogue's two stat lines; a chance of 0.25 is given as
    // 25.
    std::array<float, 2> Stats() const { return {percent(), static_cast<float>(_clonesAmount)}; }

    void Activate() override {
        if (!Draw()) return;
        Match::gameManagerComp->StartRoutine(Serve());
        ReportStart();
    }

private:
    static constexpr float kSpawnInterval = 0.2f;

    // The lifetime runs from one interval after the last clone. With three clones and a lifetime
    // of 10, they appear at 0.2, 0.4 and 0.6 seconds and all leave at 10.8, so the first stays
    // 10.6 seconds and the last 10.2.
    engine::Routine Serve() const {
        co_await engine::Seconds(kSpawnInterval);
        const engine::Vec3 size = CloneSize(0);
        std::vector<CloneRef> clones;
        while (std::ssize(clones) < _clonesAmount) {
            clones.push_back(Enlist(PlayerClone::CreateClone(size, 0)));
            co_await engine::Seconds(kSpawnInterval);
        }
        // The routine reads the field through `this` after its waits, so the ability object has to
        // outlive it.
        co_await engine::Seconds(_lifetime);
        ReportEnd();
        std::ranges::for_each(clones, Dismiss);
    }

    int _clonesAmount = 0;
};

/// A level-up splits off a clone of half the player's level.
class Team2Ability final : public CloneAbility, public IOnLevelUpSkinAbility {
public:
    void Activate() override {
        if (!Draw()) return;
        ReportStart();
        // The level is halved and fixed now, rounding down, so 5 gives 2, and later level-ups do
        // not change this clone. Each successful draw starts its own routine, so the lifetimes of
        // several clones may overlap.
        Match::gameManagerComp->StartRoutine(Serve(Match::playerLevel / 2));
    }

private:
    engine::Routine Serve(int level) const {
        const CloneRef clone = Enlist(PlayerClone::CreateClone(CloneSize(level), level));
        co_await engine::Seconds(_lifetime);
        ReportEnd();
        Dismiss(clone);
    }
};

/// A swallowed bot comes back on the player's side.
class RecruitingAbility final : public CloneAbility, public IOnKillSkinAbility {
public:
    bool Activate(Enemy& eaten) override {
        if (!Draw()) return false;
        // All that is needed of the swallowed bot is read here, before the routine starts, so the
        // routine holds only the recruit.
        PlayerClone& recruit = PlayerClone::Create(Match::player->node().position(), eaten.node().localScale(),
                                                   eaten.level(), eaten.skinTemplate());
        Match::gameManagerComp->StartRoutine(Serve(Enlist(recruit)));
        // Reported as a moment, which is why Serve reports no end, unlike the other two abilities.
        ReportMoment();
        return true;
    }

private:
    engine::Routine Serve(CloneRef recruit) const {
        co_await engine::Seconds(_lifetime);
        Dismiss(recruit);
    }
};

NEBRIX_ABILITY(TeamAbility);
NEBRIX_ABILITY(Team2Ability);
NEBRIX_ABILITY(RecruitingAbility);

}  // namespace
}  // namespace nebrix
