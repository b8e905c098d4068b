/*
 * Three yes-or-no marks are kept for each location slot in the platform preferences, under keys
 * that end in the slot number. The saves set a value without flushing it, so a caller that needs
 * it on disk at once must flush.
 */
#include "game/progression/store/locations_warnings_prefs.h"

#include <fmt/format.h>

#include "game/core/prefs/player_prefs_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

std::string BadgeKey(int mapId) {
    return fmt::format("NewLocationWarning_{}", mapId);
}

std::string BadgeShownKey(int mapId) {
    return fmt::format("IsShowedNewLocationWarning_{}", mapId);
}

std::string ResetMarkKey(int mapId) {
    return fmt::format("{}{}", PlayerPrefsController::IsShowLocationWarningIco, mapId);
}

}  // namespace

bool LocationsWarningsPrefs::LoadNewLocationWarning(int mapId) {
    return Prefs().GetBool(BadgeKey(mapId));
}

void LocationsWarningsPrefs::SaveNewLocationWarning(int mapId, bool state) {
    Prefs().SetBool(BadgeKey(mapId), state);
}

bool LocationsWarningsPrefs::LoadIsShowedNewLocationWarning(int mapId) {
    return Prefs().GetBool(BadgeShownKey(mapId));
}

void LocationsWarningsPrefs::SaveIsShowedNewLocationWarning(int mapId, bool state) {
    Prefs().SetBool(BadgeShownKey(mapId), state);
}

bool LocationsWarningsPrefs::LoadIsShowLocationWarningIco(int mapId) {
    // The default of true means that a slot whose mark was never saved still has it to show; it
    // stays so until false is saved.
    return Prefs().GetBool(ResetMarkKey(mapId), true);
}

void LocationsWarningsPrefs::SaveIsShowLocationWarningIco(int mapId, bool state) {
    Prefs().SetBool(ResetMarkKey(mapId), state);
}

}  // namespace nebrix
