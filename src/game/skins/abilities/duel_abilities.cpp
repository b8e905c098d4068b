// Abilities that act when one hole swallows another.

#include "game/core/state/local_information.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_clone.h"
#include "game/match/holes/player_clones_controller.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/scene/change_light_color.h"
#include "game/skins/abilities/ability_hooks.h"
#include "game/skins/abilities/ability_parameters.h"
#include "game/skins/abilities/base_ability.h"

namespace nebrix {
namespace {

using Match = LocalInformation;

/// A swallowed bot leaves coins.
class HunterAbility final : public ChanceAbility, public IOnKillSkinAbility {
public:
    void Describe(engine::Fields& fields) {
        ChanceAbility::Describe(fields);
        fields.Required("amount", _amount).Range(1);
    }
    std::array<float, 2> Stats() const { return {percent(), static_cast<float>(_amount)}; }

    bool Activate(Enemy&) override {
        if (!Draw()) return false;
        // The coins are added before the mode is told, so that it finds the new sum.
        Match::tempAdditionalZints += _amount;
        CurrentMode()->OnCreateAdditionalZint();
        ReportMoment();
        return true;
    }

private:
    int _amount = 0;
};

/// The bot that swallows the player shrinks.
class CursedAbility final : public ChanceAbility, public IOnKilledSkinAbility {
public:
    void Describe(engine::Fields& fields) {
        ChanceAbility::Describe(fields);
        fields.Required("levelsAmount", _levelsAmount).Range(1);
    }
    std::array<float, 2> Stats() const { return {percent(), static_cast<float>(_levelsAmount)}; }

    bool Activate(Enemy& killer, bool /*isGameOver*/) override {
        if (!Draw()) return false;
        // Levels are taken one step at a time: an amount of 3 makes three LevelDown calls. This
        // happens whether or not the match is over for the player.
        for (int lost = 0; lost < _levelsAmount; ++lost) killer.LevelDown();
        ReportMoment();
        return true;
    }

private:
    int _levelsAmount = 0;
};

/// The swallowed player goes on as a spirit; or, where there are respawns, leaves an avenger behind.
class RevengeSpiritAbility final : public ChanceAbility, public IOnKilledSkinAbility {
public:
    void Describe(engine::Fields& fields) {
        ChanceAbility::Describe(fields);
        fields.Required("immortalTime", _immortalTime).Range(0);
        fields.Required("lightColor", _lightColor);
    }
    std::array<float, 2> Stats() const { return {percent(), _immortalTime}; }
    bool isRevengeSpirit() const override { return true; }

    // The end of the game decides the form: a final death turns the player into a spirit, any
    // other leaves an avenger. A player who is a spirit already gets neither. While an earlier
    // avenger is still held no second one is made, yet the answer is true all the same.
    bool Activate(Enemy&, bool isGameOver) override {
        PlayerControl& player = *Match::player;
        if (!Draw() || player.isSpirit()) return false;
        if (isGameOver) {
            BecomeSpirit(player);
        } else if (!_clone) {
            LeaveAvenger(player);
        }
        return true;
    }

private:
    // The death effect is placed at the player's position and scale although the player goes on,
    // and the light changes only in a scene that has one to change. The state is reported as a
    // start, and nothing in this class reports its end.
    void BecomeSpirit(PlayerControl& player) const {
        player.DoPlayerImmortal();
        player.TurnIntoSpirit();
        Enemy::CreateDeathEffect(player.node().position(), player.node().localScale());
        if (Match::lightColor) Match::lightColor->ChangeColor(_lightColor);
        ReportStart();
    }

    // The avenger takes the player's present scale and level. It joins the clones controller like
    // other clones, but no routine here dismisses it after a time; `_immortalTime` limits only its
    // immortality.
    void LeaveAvenger(const PlayerControl& player) {
        _clone = PlayerClone::CreateClone(player.node().localScale(), Match::playerLevel);
        Match::playerClonesController->AddClone(*_clone);
        _clone->EnableImmortal(_immortalTime);
        ReportMoment();
    }

    // Used for the avenger alone; the spirit's immortality is switched on without this time.
    float _immortalTime = 0;
    engine::Color _lightColor;
    // Kept between activations, as a reference that is not empty holds back the next avenger.
    engine::Ref<PlayerClone> _clone;
};

NEBRIX_ABILITY(HunterAbility);
NEBRIX_ABILITY(CursedAbility);
NEBRIX_ABILITY(RevengeSpiritAbility);

}  // namespace
}  // namespace nebrix
