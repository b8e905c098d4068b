/*
 * Gives the game static access to the player's stored state, and to shared sound, vibration and
 * click effects. State is read and written through the preferences or SettingsPrefs at each call;
 * the only value kept here is the music's starting volume. PlaySound and DoVibration ask the
 * player's switches first, so callers need not. The three checks for offers go through
 * TakeDueLevel, which marks what it finds as shown, so each has to be asked only when the offer
 * can really appear.
 */
#include "game/core/prefs/extentions.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/host/screen.h"
#include "engine/tween/motions.h"
#include "engine/ui/element.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/bonus_container.h"
#include "game/core/extensions/vibration_effect.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/remote/rs_controller.h"
#include "game/economy/currencies/money.h"
#include "game/progression/store/maps_data_base.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/settings/settings_prefs.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using engine::AudioSource;
using platform::Prefs;
using Keys = PlayerPrefsController;

// Each level has its own entry, keyed by the prefix followed by the level number. Only the first
// due entry in list order is taken per call: with two due, two calls return true and a third
// returns false.
bool TakeDueLevel(std::string_view prefix, const std::vector<platform::ObscuredInt>& levels) {
    constexpr int kDue = 1;
    constexpr int kShown = 2;
    for (const int level : levels) {
        const std::string key = fmt::format("{}{}", prefix, level);
        if (Prefs().GetInt(key) != kDue) continue;
        Prefs().SetInt(key, kShown);
        return true;
    }
    return false;
}

// Only 1 counts as on; any other number is off.
bool IsSwitchedOn(std::string_view key) {
    return Prefs().GetInt(key) == 1;
}

// The choice is stored even when there is no music to mute. Muting is separate from the volume
// that SetMusicAudible changes, so UnFadeMusic does not undo the player's switch.
void SwitchMusic(bool on) {
    SettingsPrefs::SaveIsMusicEnable(on);
    if (ApplicationController::backMusic) ApplicationController::backMusic->SetMuted(!on);
}

void SetMusicAudible(bool audible) {
    AudioSource* music = ApplicationController::backMusic.get();
    if (!music) return;
    // Read once, at the first call that finds music. Reading it at each call would make a second
    // fade take the silenced 0 for the volume to return to.
    static const float startMusicVolume = music->volume();
    music->SetVolume(audible ? startMusicVolume : 0);
}

/// True when `count` sources of the clip were there to restart.
bool RestartSources(const engine::Node& camera, engine::AudioClip clip, int count) {
    // Sources restart while they are counted, so they play again even when the result is false:
    // with a count of 2 and one source present, that one restarts and PlaySound adds another.
    int restarted = 0;
    for (const auto& component : camera.components()) {
        auto* source = dynamic_cast<AudioSource*>(component.get());
        if (!source || source->clip() != clip) continue;
        source->Play();
        if (++restarted >= count) return true;
    }
    return false;
}

}  // namespace

std::string Extentions::PlayerName() {
    return Prefs().GetString(Keys::PlayerName, ApplicationController::settingsContainer().defaultName);
}

bool Extentions::IsNoAds() {
    return Prefs().GetBool(Keys::IsNoAds);
}

bool Extentions::IsGotInsta() {
    return Prefs().GetBool(Keys::IsGotInsta);
}

bool Extentions::IsStartIAPPurchased() {
    return IsSwitchedOn("Startpack") || IsSwitchedOn("StartpackFull");
}

bool Extentions::IsUsedBooster() {
    return Prefs().GetBool(Keys::IsUsedBooster);
}

void Extentions::SetIsUsedBooster(bool used) {
    Prefs().SetBool(Keys::IsUsedBooster, used);
}

int Extentions::WinsCount() {
    return Prefs().GetInt(Keys::WinsCount);
}

void Extentions::SetWinsCount(int count) {
    Prefs().SetInt(Keys::WinsCount, count);
}

int Extentions::ResetsCount() {
    return Prefs().GetInt(Keys::ResetsCount);
}

void Extentions::SetResetsCount(int count) {
    Prefs().SetInt(Keys::ResetsCount, count);
}

int Extentions::TotalCompletedTasksCount() {
    // The first read seeds the counter from the tasks completed in the maps. From then on it is a
    // number of its own that changes only when it is set.
    if (!Prefs().HasKey(Keys::TotalTasksCount)) SetTotalCompletedTasksCount(MapsDataBase::GetCompleteTaskCount());
    return Prefs().GetInt(Keys::TotalTasksCount);
}

void Extentions::SetTotalCompletedTasksCount(int count) {
    Prefs().SetInt(Keys::TotalTasksCount, count);
}

float Extentions::ShadowsAngle() {
    // Gives -1 when no angle is stored.
    return static_cast<float>(Prefs().GetInt(Keys::ShadowsAngle, -1));
}

int Extentions::FirstGameLevelTime() {
    return Prefs().GetInt(Keys::FirstGameLevelTime, 120);
}

float Extentions::FirstGameFoodRandRespawnTime() {
    // Draws a new factor at each call: a stored 30 gives between 24 and 36.
    return Prefs().GetFloat(Keys::FirstGameFoodRespawnTime, 30) * engine::Dice().Range(0.8f, 1.2f);
}

bool Extentions::IsNeedFirstSuperboosterFree() {
    // Both conditions must hold. The stored flag has the opposite sense, used and not needed,
    // which is why the setter negates; setting it as needed cannot override a remote value of
    // false.
    return !Prefs().GetBool(Keys::IsFirstSuperboosterUsed) &&
           RSController::RSGetRemoteBool(RemoteKeysContainer::isFirstSuperboosterFree);
}

void Extentions::SetIsNeedFirstSuperboosterFree(bool needed) {
    Prefs().SetBool(Keys::IsFirstSuperboosterUsed, !needed);
}

bool Extentions::IsNeedFirstGiftFree() {
    // Follows the same scheme as the superbooster, with its own flag and remote key.
    return !Prefs().GetBool(Keys::IsFirstGiftUsed) &&
           RSController::RSGetRemoteBool(RemoteKeysContainer::isFirstGiftFree);
}

void Extentions::SetIsNeedFirstGiftFree(bool needed) {
    Prefs().SetBool(Keys::IsFirstGiftUsed, !needed);
}

bool Extentions::IsShowInsta() {
    // A true result uses up the due level, so the caller should show the offer right then.
    return TakeDueLevel(Keys::InstaStatus, ApplicationController::bonusContainer().instaLevels);
}

bool Extentions::IsShowSpecialStartIAP() {
    return TakeDueLevel(Keys::SpecialOfferStatus, ApplicationController::bonusContainer().specialOfferLevels);
}

bool Extentions::IsShowSpecialNoAdsIAP() {
    return TakeDueLevel(Keys::SpecialOfferNoAdsStatus, ApplicationController::bonusContainer().specialOfferNoAdsLevels);
}

bool Extentions::IsLoadedFirstAds() {
    return IsSwitchedOn(Keys::IsLoadedFirstAds);
}

void Extentions::StartFirstAds() {
    // The flag is stored, so this method starts the module once for as long as the preferences
    // last, not once per run.
    if (IsLoadedFirstAds()) return;
    Prefs().SetInt(Keys::IsLoadedFirstAds, 1);
    GameADS::StartModule();
}

bool Extentions::IsPortrait() {
    return SettingsPrefs::LoadIsPortraitOrientation();
}

void Extentions::SetOrientation() {
    const auto orientation = IsPortrait() ? engine::Orientation::Portrait : engine::Orientation::Landscape;
    engine::Screen::SetOrientation(orientation);
    // Sent at every call, also when the orientation stays the same.
    BaseAnalyticsController::SendCustom("SettingsOrientation", {{"SettingsOrientationType", orientation}});
}

void Extentions::DoVibration() {
    // Goes straight to the vibrator and, unlike the overload with a length, does not cancel a
    // running pulse first.
    if (IsSwitchedOn(Keys::Vibro)) platform::Vibrator::Vibrate();
}

void Extentions::DoVibration(int milliseconds) {
    // CreateOneShot raises lengths below 1, so 0 still gives a pulse of one millisecond.
    if (IsSwitchedOn(Keys::Vibro)) VibrationEffect::CreateOneShot(milliseconds);
}

void Extentions::PlaySound(engine::Node* camera, engine::AudioClip clip, const CameraSound& options) {
    if (!camera || !IsSwitchedOn(Keys::Sounds)) return;
    // With a noRepeatCount of 0 each call adds a source, so a clip can overlap itself. With 3, a
    // call that finds three sources of the clip restarts them and adds none.
    if (options.noRepeatCount > 0 && RestartSources(*camera, clip, options.noRepeatCount)) return;
    AudioSource& source = camera->Add<AudioSource>();
    source.SetClip(clip);
    source.SetVolume(options.volume);
    source.SetLoop(options.loop);
    source.Play();
    // A looping source has no end to wait for and stays until something else removes it. The
    // others go after the clip's length, and WhileAlive guards the reference in case the source is
    // destroyed sooner, for instance with the camera.
    if (!options.loop)
        engine::Runner::Later(engine::WhileAlive(&source, [&source] { source.Destroy(); }), clip.length());
}

void Extentions::PlayClickSound() {
    AudioSystem::Play(AudioSystem::ui().mainClick);
}

void Extentions::DoClickEffect(engine::Node& target, float seconds, float strength, int vibrato) {
    // Finishes earlier tweens first, so that quick repeated clicks shake from the resting scale
    // and not from the middle of the last shake.
    engine::Tween::CompleteAllOf(target);
    // Unscaled lets the shake run while game time is stopped.
    engine::ShakeScale(target, engine::Vec3(strength), seconds, vibrato).Unscaled();
    PlayClickSound();
}

void Extentions::OnMusic() {
    SwitchMusic(true);
}

void Extentions::OffMusic() {
    SwitchMusic(false);
}

void Extentions::FadeMusic() {
    SetMusicAudible(false);
}

void Extentions::UnFadeMusic() {
    SetMusicAudible(true);
}

void Extentions::SetAsPurchasable(engine::Graphic& text, engine::Graphic& image, int price, engine::Color color) {
    const bool isAffordable = Money::softMoney().IsHave(price);
    // The dimmed color comes from the argument and not from the text's present color, so repeated
    // calls do not fade it further and it returns in full once the price is affordable.
    text.SetColor(isAffordable ? color : color.WithAlpha(0.5f));
    if (isAffordable) image.SetBlocks(true);
}

}  // namespace nebrix
