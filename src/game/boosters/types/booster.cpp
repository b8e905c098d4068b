/*
 * Holds what the kinds share: the mapping from super to normal kind, the end callbacks, the
 * reports of a use and the removal of the effect node.
 */
#include "game/boosters/types/booster.h"

#include "engine/base/enum.h"
#include "game/boosters/boosters_controller.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {

BoosterType NormalKindOf(BoosterType type) {
    switch (type) {
        case BoosterType::SuperAutoPlay: return BoosterType::Autoplay;
        case BoosterType::SuperMagnet: return BoosterType::Magneto;
        case BoosterType::SuperSpeedUp: return BoosterType::Speed;
        default: return type;
    }
}

// Runs a copy, since the callback may set another one or let go of the booster, which would
// destroy the stored function during its own call.
void Booster::Kill() {
    if (const auto callback = _onKilled) callback();
}

void Booster::Cancel() {
    if (const auto callback = _onCanceled) callback();
}

void Booster::ReportUse() const {
    const BoosterType type = boosterType();
    // A super kind counts for its normal one here, so SuperMagnet advances Magneto, while the
    // analytics below get the kind itself.
    if (type != BoosterType::MaxSkin) BoostersController::UpdateBoostersAchievements(NormalKindOf(type));
    // The reports know these two as "SuperMaxSkin" and "SuperSuperAutoPlay".
    const bool hasPrefix = type == BoosterType::MaxSkin || type == BoosterType::SuperAutoPlay;
    BaseAnalyticsController::SendCustom("BoostersInfo", {{"Use", (hasPrefix ? "Super" : "") + engine::EnumName(type)}});
}

bool Booster::IsImitatedBySkin() const {
    const auto* ability = SkinsDataBase::LoadFromResources().currentSkin().TryGetAbility<IImitatesBooster>();
    return ability && ability->imitatedBooster() == boosterType();
}

void Booster::RemoveEffect() {
    // The member is emptied before the node is destroyed, so a second call finds null and does
    // nothing.
    if (const auto effect = std::exchange(_effect, nullptr)) effect->Destroy();
}

void DependentBooster::DeactivateDependent(const BoosterList& boosters) const {
    for (const auto& booster : boosters) {
        if (booster->boosterType() == dependentBooster()) booster->Deactivate();
    }
}

}  // namespace nebrix
