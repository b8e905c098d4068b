/*
 * Builds the booster object for a kind, new on each call. Normal kinds take the characteristics of
 * the current upgrade level. The super kinds with a normal form reuse that form's numbers with a
 * duration from the settings, and MaxSkin takes a default record.
 */
#include "game/boosters/booster_container.h"
#include "game/boosters/types/autoplay_booster.h"
#include "game/boosters/types/clone_booster.h"
#include "game/boosters/types/enemy_radar_booster.h"
#include "game/boosters/types/freeze_booster.h"
#include "game/boosters/types/immortal_booster.h"
#include "game/boosters/types/magneto_booster.h"
#include "game/boosters/types/reward_up_booster.h"
#include "game/boosters/types/speed_booster.h"
#include "game/boosters/types/super_max_skin_booster.h"
#include "game/boosters/types/vampire_booster.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"

namespace nebrix {
namespace {

template <class Kind>
std::shared_ptr<Booster> AtCurrentLevel() {
    return std::make_shared<Kind>(GetCurrentBoosterCharacteristics<typename Kind::Characteristics>(Kind::kType));
}

/// A copy of the normal kind's numbers, which lasts for so many seconds.
template <class Kind>
std::shared_ptr<Booster> Lasting(int seconds, const IBoosterCharacteristics& normal) {
    // The copy keeps the normal kind's record unchanged. With a normal time of 10 and 30 seconds
    // passed in, the super kind lasts 30 and its other numbers stay the same. A record of another
    // type makes the cast throw std::bad_cast.
    auto characteristics = dynamic_cast<const typename Kind::Characteristics&>(normal);
    characteristics.activeTime = static_cast<float>(seconds);
    return std::make_shared<Kind>(characteristics);
}

// The super magnet and super speed take their strength from here, so they have the top level's
// numbers whatever the player has reached.
const IBoosterCharacteristics& BestOf(BoosterType type) {
    const BoosterContainer& kind = BoosterContainer::LoadFromResources(type);
    return kind.GetCharacteristics(kind.GetMaxLevelIndex());
}

}  // namespace

std::shared_ptr<Booster> CreateBooster(BoosterType type) {
    using enum BoosterType;
    const AdditionalSettingsContainer& settings = ApplicationController::settingsContainer();
    // Without a default case, compilers can warn when a new kind is left out.
    switch (type) {
        case Speed: return AtCurrentLevel<SpeedBooster>();
        case Freeze: return AtCurrentLevel<FreezeBooster>();
        case Magneto: return AtCurrentLevel<MagnetoBooster>();
        case RewardUp: return AtCurrentLevel<RewardUpBooster>();
        case Immortal: return AtCurrentLevel<ImmortalBooster>();
        case Vampire: return AtCurrentLevel<VampireBooster>();
        case Autoplay: return AtCurrentLevel<AutoplayBooster>();
        case Clone: return AtCurrentLevel<CloneBooster>();
        case EnemyRadar: return AtCurrentLevel<EnemyRadarBooster>();
        case MaxSkin: return std::make_shared<SuperMaxSkinBooster>(MaxSkinBoosterCharacteristics());
        case SuperAutoPlay:
            // Unlike the two below, this one copies the current level of Autoplay, not the
            // highest.
            return Lasting<SuperAutoPlayBooster>(settings.AutoplayTimeBonus(),
                                                 GetCurrentBoosterCharacteristics(Autoplay));
        case SuperMagnet: return Lasting<SuperMagnetBooster>(settings.MagnetoTimeBonus(), BestOf(Magneto));
        case SuperSpeedUp: return Lasting<SuperSpeedUpBooster>(settings.SpeedTimeBonus(), BestOf(Speed));
        case Killer: break;
    }
    // Callers have to check for null before they use the result.
    return nullptr;
}

}  // namespace nebrix
