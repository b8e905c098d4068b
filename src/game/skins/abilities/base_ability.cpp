/*
 * Passes what an ability does to the match's display, and does nothing while there is none, so
 * abilities report without checking. The flag tells a lasting start (true) from a passing moment
 * (false).
 */
#include "game/skins/abilities/base_ability.h"

#include "engine/base/random.h"
#include "game/core/state/local_information.h"
#include "game/hud/abilities/ability_activation_ui.h"

namespace nebrix {

void BaseAbility::ReportMoment() const {
    if (const auto& display = LocalInformation::abilityActivationUI) display->OnAbilityActivated(*this, false);
}

void BaseAbility::ReportStart() const {
    if (const auto& display = LocalInformation::abilityActivationUI) display->OnAbilityActivated(*this, true);
}

void BaseAbility::ReportEnd() const {
    if (const auto& display = LocalInformation::abilityActivationUI) display->OnAbilityDeactivated(*this);
}

void BaseAbility::ReportCanceled() const {
    if (const auto& display = LocalInformation::abilityActivationUI) display->OnAbilityCanceled(*this);
}

// Each call rolls anew, so an activation asks once and keeps to the answer.
bool ChanceAbility::Draw() const {
    return engine::Dice().Value() <= chance;
}

}  // namespace nebrix
