/*
 * Reads and writes single preference keys without a cache, so a load sees the latest stored value.
 * Loading a missing key does not store its default, which lets the Has methods tell an untouched
 * setting from a chosen one.
 */
#include "game/ui/settings/settings_prefs.h"

#include "game/core/prefs/player_prefs_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

constexpr std::string_view kMusic = "isMusic";
constexpr std::string_view kIsOrientationDone = "IsOrientationDone";

}  // namespace

bool SettingsPrefs::HasIsMusicEnable() {
    return Prefs().HasKey(kMusic);
}

bool SettingsPrefs::LoadIsMusicEnable() {
    // A missing key reads as 1 and so as on; any stored number but 1 is off.
    return Prefs().GetInt(kMusic, 1) == 1;
}

void SettingsPrefs::SaveIsMusicEnable(bool enabled) {
    Prefs().SetBool(kMusic, enabled);
}

bool SettingsPrefs::LoadIsPortraitOrientation() {
    return Prefs().GetInt(PlayerPrefsController::IsPortraitOrientation) == 1;
}

void SettingsPrefs::SaveIsPortraitOrientation(bool portrait) {
    Prefs().SetBool(PlayerPrefsController::IsPortraitOrientation, portrait);
}

bool SettingsPrefs::HasIsOrientationDone() {
    // Tests for the key alone, so it is true even after false was saved.
    return Prefs().HasKey(kIsOrientationDone);
}

bool SettingsPrefs::LoadIsOrientationDone() {
    return Prefs().GetBool(kIsOrientationDone);
}

void SettingsPrefs::SaveIsOrientationDone(bool done) {
    Prefs().SetBool(kIsOrientationDone, done);
}

}  // namespace nebrix
