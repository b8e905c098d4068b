#pragma once

#include "engine/base/object.h"
#include "game/core/events/event.h"

namespace engine {
class Node;
}

namespace nebrix {

class Enemy;
class EnergyView;
class IEatable;
class ObjScore;
class ShowHardMoney;
class ShowZints;

/// The events that features share.
struct GameEvents {
    // The match.
    static constexpr Event<> GameOver{"GameOver"};
    static constexpr Event<> Winner{"Winner"};
    static constexpr Event<> StartTimer{"StartTimer"};
    static constexpr Event<> RespawnPlayer{"RespawnPlayer"};
    static constexpr Event<> PlayerEaten{"PlayerEaten"};
    static constexpr Event<> PlayerLevelUp{"PlayerLevelUp"};
    static constexpr Event<> PlayerSpeedUp{"PlayerSpeedUp"};
    /// An object fell into the player's hole; with the object's level.
    static constexpr Event<ObjScore&, int> PlayerScoreAdd{"PlayerScoreAdd"};
    /// With the new leader of the scoreboard.
    static constexpr Event<IEatable&> ChangeKing{"ChangeKing"};
    static constexpr Event<int> ChangeRoyalBattleKillsText{"ChangeRoyalBattleKillsText"};
    static constexpr Event<int> ChangeRoyalBattleEnemiesText{"ChangeRoyalBattleEnemiesText"};
    static constexpr Event<engine::Node&> LocalHoleEatsFood{"LocalHoleEatsFood"};
    static constexpr Event<Enemy&> LocalHoleEatsNetworkHole{"LocalHoleEatsNetworkHole"};
    static constexpr Event<> StartImmortalBooster{"StartImmortalBooster"};
    static constexpr Event<> StopImmortalBooster{"StopImmortalBooster"};
    static constexpr Event<> NextLevel{"NextLevel"};
    /// The match is to reset in place.
    static constexpr Event<> ToNextLevelOnCurrentScene{"ToNextLevelOnCurrentScene"};

    // Currencies and rewards.
    /// A balance changed, so prices may have become affordable or ceased to be.
    static constexpr Event<> UpdatePrice{"UpdatePrice"};
    static constexpr Event<> CountZints{"CountZints"};
    static constexpr Event<> BounceZints{"BounceZints"};
    static constexpr Event<> FinishAdditionalZints{"FinishAdditionalZints"};
    static constexpr Event<> CountHardAnim{"CountHardAnim"};
    static constexpr Event<> CountEnergyAnim{"CountEnergyAnim"};
    static constexpr Event<> UnlimitedEnergy{"UnlimitedEnergy"};
    static constexpr Event<> UpdateExp{"UpdateExp"};
    static constexpr Event<> TimeToBonus{"TimeToBonus"};
    static constexpr Event<> FreeBonus{"FreeBonus"};

    // Boosters, skins and locations.
    static constexpr Event<> UpdateBoostersStatus{"UpdateBoostersStatus"};
    static constexpr Event<> UpdateBoostersCount{"UpdateBoostersCount"};
    static constexpr Event<bool> UpdateSkinsStatus{"UpdateSkinsStatus"};
    static constexpr Event<> OnNewLocationOpen{"OnNewLocationOpenEvent"};

    // Settings.
    static constexpr Event<> JoystickStatus{"JoystickStatus"};
    static constexpr Event<> SoundsStatus{"SoundsStatus"};
    static constexpr Event<> MusicStatus{"MusicStatus"};
    static constexpr Event<> EnableSettingsButtons{"EnableSettingsButtons"};
    static constexpr Event<> DisableSettingsButtons{"DisableSettingsButtons"};
    static constexpr Event<> DisableSettingsButtonsGO{"DisableSettingsButtonsGO"};
    static constexpr Event<> CloseSettings{"CloseSettings"};
    static constexpr Event<> Logined{"Logined"};

    // Screens.
    /// The loading screen starts to cover the scene.
    static constexpr Event<> FadeWithLoader{"FadeWithLoader"};
    static constexpr Event<> BackToStart{"BackToStart"};
    static constexpr Event<> BackToPregame{"BackToPregame"};
    static constexpr Event<> BackToPregameForm{"BackToPregameForm"};
    static constexpr Event<> OpenExitForm{"OpenExitForm"};
    static constexpr Event<> CloseExitForm{"CloseExitForm"};
    static constexpr Event<> CloseInfoForm{"CloseInfoForm"};
    static constexpr Event<int> IAPResizeContent{"IAPResizeContent"};
    /// Not an event: followed by an element's name, the key under which its "new" label is stored as seen.
    static constexpr std::string_view HideNewLabel = "HideNewLabel";

    // The counters of coins, gems and energy that are on screen. Each view puts itself here.
    static inline engine::Ref<ShowZints> AddAdditionalZint;
    static inline engine::Ref<ShowHardMoney> showHardMoney;
    static inline engine::Ref<EnergyView> energyView;
};

/// The events of boosters and skin abilities.
struct GameEventsBoosters {
    static constexpr Event<> START_FREEZE{"StartFreeze"};
    static constexpr Event<> STOP_FREEZE{"StopFreeze"};
    static constexpr Event<> START_SPEED_UP{"StartSpeedUp"};
    static constexpr Event<> STOP_SPEED_UP{"StopSpeedUp"};
    /// With the speed factor.
    static constexpr Event<float> START_SPEED_UP_ABILITY{"StartSpeedUpAbility"};
    static constexpr Event<> STOP_SPEED_UP_ABILITY{"StopSpeedUpAbility"};
    static constexpr Event<> STOP_MAGNETO{"StopMagneto"};
    static constexpr Event<> START_KILLER{"StartKiller"};
    static constexpr Event<> STOP_KILLER{"StopKiller"};
    static constexpr Event<> START_IMMORTAL{"StartImmortal"};
    static constexpr Event<> STOP_IMMORTAL{"StopImmortal"};
    static constexpr Event<> START_VAMPIRE{"StartVampire"};
    static constexpr Event<> STOP_VAMPIRE{"StopVampire"};
    static constexpr Event<> ADD_TIME{"AddTime"};
    /// Half time of a duel: from now on holes may eat each other.
    static constexpr Event<> DO_EAT_ENEMIES{"DoEatEnemies"};
};

}  // namespace nebrix
