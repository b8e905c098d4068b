/*
 * Keeps the advertisement settings as single keys of the plain preference store, with no copy held
 * here, so each call goes to the store. Loading copes with unexpected values: an age is brought
 * into range and a date is tried in two forms. The skip decision is the one place that joins two
 * keys and looks into a second store.
 */
#include "game/services/ads/ads_prefs.h"

#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::PlainPrefs;
using platform::Prefs;

constexpr std::string_view kAge = "Age";
constexpr std::string_view kIsNoAds = "IsNoAdsPurchased";
constexpr std::string_view kIsNeedSkip = "IsNeedSkipAds";
constexpr std::string_view kIsSkipped = "IsSkippedAds";
constexpr std::string_view kLastShowing = "LastADSShowing";

}  // namespace

bool ADSPrefs::HasSavedAge() {
    return PlainPrefs().HasKey(kAge);
}

uint8_t ADSPrefs::LoadAge() {
    // The store holds an int, so it is clamped before the cast: 300 loads as 255 and -1 as 0,
    // where a bare cast would give 44 and 255.
    return static_cast<uint8_t>(std::clamp(PlainPrefs().GetInt(kAge), 0, UINT8_MAX));
}

void ADSPrefs::SaveAge(uint8_t age) {
    PlainPrefs().SetInt(kAge, age);
}

bool ADSPrefs::LoadIsNoADS() {
    return PlainPrefs().GetInt(kIsNoAds) == 1;
}

void ADSPrefs::SaveIsNoADS(bool isNoAds) {
    PlainPrefs().SetBool(kIsNoAds, isNoAds);
}

// Start-up stores the remote wish in the game's own store; a value of this service's own comes first.
bool ADSPrefs::IsNeedSkipADS() {
    const bool isWanted =
        PlainPrefs().HasKey(kIsNeedSkip) ? PlainPrefs().GetInt(kIsNeedSkip) == 1 : Prefs().GetBool(kIsNeedSkip, true);
    // The presence of the skipped key counts, not its value.
    return isWanted && !PlainPrefs().HasKey(kIsSkipped);
}

void ADSPrefs::SetSkipADS() {
    PlainPrefs().SetInt(kIsSkipped, 1);
}

engine::DateTime ADSPrefs::LoadLastShowing() {
    const std::string text = PlainPrefs().GetString(kLastShowing);
    if (const auto time = engine::DateTime::Parse(text)) return *time;
    // Text that fails to parse is tried once more with midnight added, so "2024-05-01" is read as
    // "2024-05-01T00:00:00". If that fails too, the default date is the answer.
    return engine::DateTime::Parse(text + "T00:00:00").value_or(engine::DateTime());
}

void ADSPrefs::SaveLastShowing(engine::DateTime time) {
    PlainPrefs().SetString(kLastShowing, time.ToString());
}

}  // namespace nebrix
