/*
 * Carries out an upgrade on the catalogue's current skin without touching any money, so the caller
 * has to select the skin and take the price first.
 */
#include "game/skins/ui/skin_upgrade.h"

#include "game/core/containers/additional_settings_container.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {

void UpgradeWornSkin() {
    SkinsDataBase& skins = ApplicationController::skinsData();
    skins.currentSkin().NextLevel();
    Extentions::DoVibration(ApplicationController::settingsContainer().vibroSkinLevelUp);
    // Comes after NextLevel, so that the new level is what gets stored.
    skins.SaveData();
    platform::Prefs().SetInt(PlayerPrefsController::IsSkinsWarningIcoMap, 1);
}

}  // namespace nebrix
