/*
 * Fills the preferences with the values that the rest of the game expects to find, and puts the
 * current location and skin into ApplicationController. SetFirstPrefs drives it through four
 * groups of settings, which mostly go through the SetIfAbsent overloads: a key that exists is left
 * alone, so running it on every boot is harmless. Dates are treated differently, as one that
 * exists but cannot be parsed is replaced.
 */
#include "game/core/boot/first_run_defaults.h"

#include "engine/base/enum.h"
#include "engine/base/time.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/progression/locations.h"
#include "game/ui/settings/settings_prefs.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using engine::TimeSpan;
using platform::Prefs;
using Keys = PlayerPrefsController;
using Remote = RemoteKeysContainer;

// Serves both as the fallback for a stored location that cannot be parsed and as the location
// marked as owned from the start.
constexpr Locations kFirstLocation = Locations::Farm;

/// For bools too, which are stored as ints.
void SetIfAbsent(std::string_view key, int value) {
    // A bool argument lands here and not in the float overload, because bool to int is a promotion
    // and is preferred over a conversion.
    if (!Prefs().HasKey(key)) Prefs().SetInt(key, value);
}

// Without this overload a float would be converted to int on the way in, and 1.5 would be stored
// as 1.
void SetIfAbsent(std::string_view key, float value) {
    if (!Prefs().HasKey(key)) Prefs().SetFloat(key, value);
}

/// The fetched default is read only for a key that is absent, so that a returning player is not warned of a value
/// that the game would not have used.
template <class Value>
void SetIfAbsent(std::string_view key, Value (*read)(const RemoteKey&), const RemoteKey& remote) {
    // The return type of the reader picks the overload, and with it the stored type. Both
    // overloads must stay declared above this template, or the inner call would not find them.
    if (!Prefs().HasKey(key)) SetIfAbsent(key, read(remote));
}

// A date that parses is kept, however old it is. Otherwise the stored one lies back by the given
// span: 35 minutes at 12:00 gives 11:25.
void SetDateIfUnreadable(std::string_view key, TimeSpan ago) {
    if (engine::DateTime::Parse(Prefs().GetString(key))) return;
    Prefs().SetString(key, (engine::Clock::Now() - ago).ToString());
}

// An absent key stays absent, so these timers are not started by the repair.
void RepairDate(std::string_view key, TimeSpan ago) {
    if (Prefs().HasKey(key)) SetDateIfUnreadable(key, ago);
}

void SetSwitches() {
    SetIfAbsent(Keys::Sounds, true);
    if (!SettingsPrefs::HasIsMusicEnable()) SettingsPrefs::SaveIsMusicEnable(true);
    SetIfAbsent(Keys::Joystick, &RSController::RSGetRemoteBool, Remote::isDefaultJoystick);
    SetIfAbsent(Keys::Vibro, &RSController::RSGetRemoteBool, Remote::isDefaultVibro);
}

// The first game's food respawn time is the one float here; the other values are stored as ints,
// the bools included.
void SetTuning() {
    SetIfAbsent(Keys::IsNeedSkipAds, &RSController::RSGetRemoteBool, Remote::isSkipFirstInter);
    SetIfAbsent(Keys::FirstGameFoodRespawnTime, &RSController::RSGetRemoteFloat, Remote::firstGameFoodRespawnTime);
    SetIfAbsent(Keys::FirstGameLevelTime, &RSController::RSGetRemoteInt, Remote::firstGameLevelTime);
    SetIfAbsent(Keys::IsAdaptiveGameCamera, &RSController::RSGetRemoteBool, Remote::isAdaptiveGameCamera);
    SetIfAbsent(Keys::ShadowsAngle, &RSController::RSGetRemoteInt, Remote::shadowsAngle);
}

void SetBelongings(const std::string& defaultSkin) {
    // The names of the location and of the skin are themselves the keys, with 1 as the mark of
    // ownership.
    SetIfAbsent(engine::EnumName(kFirstLocation), 1);
    SetIfAbsent(defaultSkin, 1);
    // Fetched as a number, an amount, in spite of how the remote key is named.
    SetIfAbsent(Keys::Zints, &RSController::RSGetRemoteInt, Remote::isDefaultZints);
    SetIfAbsent("MultiplayerXP", 0);
}

/// The gift and the free spin start out ready.
void SetTimers() {
    const GiftSettings& gift = ApplicationController::settingsContainer().gift;
    // Dating the gift and the spin back by their whole waiting time makes that wait already over.
    SetDateIfUnreadable(Keys::GiftTime, TimeSpan::FromMinutes(gift.mapGiftTime));
    SetDateIfUnreadable(Keys::RouletteTime, TimeSpan::FromMinutes(gift.rouletteTime));
    RepairDate("RewardWaitingTime", TimeSpan::FromDays(1));
    // The zero span restarts a broken energy timer from now, while a broken reward date above goes
    // back a full day.
    RepairDate("EnergyTimer", TimeSpan());
}

}  // namespace

void SetFirstPrefs(const std::string& defaultSkin) {
    // Neither the fallback location nor the fallback skin is written back here; both are worked
    // out again on the next start while nothing valid is stored.
    ApplicationController::currentLocation =
        engine::ParseEnum<Locations>(Prefs().GetString(Keys::CurrentLocation)).value_or(kFirstLocation);
    ApplicationController::currentSkin = Prefs().GetString(Keys::CurrentSkin, defaultSkin);
    SetSwitches();
    SetTuning();
    SetBelongings(defaultSkin);
    SetTimers();
}

}  // namespace nebrix
