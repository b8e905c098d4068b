/*
 * Draws at most one of two marks from stored flags; after a flag changes, UpdateRegistered redraws
 * them through the reference that the component leaves in ApplicationController when it is
 * created.
 */
#include "game/skins/ui/skins_button_hint_controller.h"

#include "game/skins/skins_data_base.h"

namespace nebrix {

ENGINE_COMPONENT(SkinsButtonHintController);

void SkinsButtonHintController::UpdateRegistered() {
    if (const auto controller = ApplicationController::skinsButtonHintController) controller->UpdateWarning();
}

void SkinsButtonHintController::OnSkinsMenuOpened() {
    SkinsHintsPrefs::SaveNewSkinActive(false);
    SkinsHintsPrefs::SaveLvlUpSkinActive(false);
    UpdateRegistered();
}

void SkinsButtonHintController::Describe(engine::Fields& fields) {
    fields.Required("redMark", _redMark);
    fields.Required("lvlUpMark", _lvlUpMark);
}

void SkinsButtonHintController::UpdateWarning() {
    const bool hasNewSkin = SkinsHintsPrefs::LoadNewSkinActive();
    _redMark->SetActive(hasNewSkin);
    // A new skin takes precedence. The upgrade mark also needs the money at this moment, so it can
    // be off while its flag is set.
    _lvlUpMark->SetActive(!hasNewSkin && SkinsHintsPrefs::LoadLvlUpSkinActive() &&
                          ApplicationController::skinsData().currentSkin().IsHaveMoneyForUpgrade());
}

}  // namespace nebrix
