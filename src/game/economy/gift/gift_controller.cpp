/*
 * Runs the map's gift: a countdown, then a claim that is free or paid for with an advertisement,
 * then a popup with a random reward. Initialize derives the ready time from the stored time of the
 * last gift, and CountDown refreshes the display from it about once a second. Claiming in the
 * popup stores the new time, after which OnClaimed calls Initialize to begin the next wait.
 */
#include "game/economy/gift/gift_controller.h"

#include "engine/base/time.h"
#include "engine/ui/label.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/bonus_container.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/economy/gift/map_gift_container.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using engine::Clock;
using engine::TimeSpan;
using platform::Prefs;

/// How often the map was left with a ready gift untaken.
constexpr std::string_view kSkippedTimes = "_MAP_GIFT_SKIPPED_TIMES";
constexpr int kBigGift = 1000;

// Serves only to choose the vibration in OnClaimed. The integer division drops the last digit: a
// giftKoef of 1.25 with 3 opened skins gives 375, then 370.
int GetGiftCount() {
    return engine::RoundToInt(App::giftKoef * static_cast<float>(App::skinsData().GetOpenedCount() * 100)) / 10 * 10;
}

void SaveGiftTime() {
    Prefs().SetString(PlayerPrefsController::GiftTime, Clock::Now().ToString());
}

}  // namespace

ENGINE_RECORD(MapGiftContainer);
ENGINE_COMPONENT(GiftController);

void GiftController::Describe(engine::Fields& fields) {
    fields.Required("giftContainer", _giftContainer);
    fields.Required("time", _time);
    fields.Required("looks", _looks);
    fields.Operation("ClaimFree", this, &GiftController::ClaimFree);
    fields.Operation("ClaimReward", this, &GiftController::ClaimReward);
}

void GiftController::ClaimFree() {
    BaseAnalyticsController::SendCustom("GetGiftNoAds", {{"Status", "ShowReward"}});
    ShowGift();
    if (Extentions::IsNeedFirstGiftFree()) Extentions::SetIsNeedFirstGiftFree(false);
}

void GiftController::ClaimReward() {
    BaseAnalyticsController::SendCustom("GetGift", {{"Status", "ShowReward"}});
    const auto rest = [this] {
        // CountDown has to stop first, or it would soon put an advertisement look back.
        StopAllRoutines();
        SetLook(Look::Counting);
    };
    GameADS::TryShowReward(engine::WhileAlive(this, [this] { ShowGift(); }), engine::WhileAlive(this, rest));
}

void GiftController::ResetGift() {
    _getBonusTime = Clock::Now();
    StartCountdown();
}

void GiftController::OnDestroy() {
    // The ready time is empty if Initialize never ran. A gift that is still counting down is not a
    // skipped one.
    if (!_getBonusTime || *_getBonusTime >= Clock::Now()) return;
    const int skipped = engine::RoundToInt(Prefs().GetInt(kSkippedTimes) + 1.0);
    // The count returns to zero at twice the configured number: with 3, the sixth skip stores 0.
    Prefs().SetInt(kSkippedTimes, skipped >= 2 * App::bonusContainer().skipTimesToChangeBonusMapGift ? 0 : skipped);
}

void GiftController::Initialize() {
    const auto lastGift = engine::DateTime::Parse(Prefs().GetString(PlayerPrefsController::GiftTime));
    if (!lastGift) SaveGiftTime();
    // A last gift in the future means that the clock was set back; the wait is still one period at most.
    const TimeSpan period = TimeSpan::FromMinutes(App::settingsContainer().gift.mapGiftTime);
    if (lastGift > Clock::Now()) SaveGiftTime();
    // With a period of 120 minutes, a last gift at 12:00 makes the next one ready at 14:00. If
    // 15:00 is stored while the clock says 13:00, the wait runs from 13:00. With nothing stored,
    // the gift is ready at once.
    _getBonusTime = lastGift ? std::min(*lastGift, Clock::Now()) + period : Clock::Now();
    StartCountdown();
}

void GiftController::StartCountdown() {
    // A countdown left running would compete with the new one for the look.
    StopAllRoutines();
    StartRoutine(CountDown());
}

engine::Routine GiftController::CountDown() {
    SetLook(Look::Counting);
    while (true) {
        // Taken from the clock on each pass, so late wake-ups do not add up. The clamp gives the
        // exact zero that ends the loop.
        const TimeSpan left = std::max(*_getBonusTime - Clock::Now(), TimeSpan());
        _time->SetText(engine::Format("{0:00}:{1:00}:{2:00}", left.hours(), left.minutes(), left.seconds()));
        if (left == TimeSpan()) break;
        co_await engine::RealSeconds(1);
    }
    // Asked again every second, because an advertisement may finish loading while the map is open.
    // The free look follows once ads are off or the first gift is still free.
    while (!GameADS::isNoAds() && !Extentions::IsNeedFirstGiftFree()) {
        SetLook(GameADS::IsLoadRewarded() ? Look::Advertisement : Look::NoAdvertisement);
        co_await engine::RealSeconds(1);
    }
    SetLook(Look::Free);
}

void GiftController::SetLook(Look look) {
    for (const auto& [shownIn, object] : _looks) object->SetActive(shownIn == look);
}

// The wait for the next gift starts with the claim: a game that ends while the gift shows offers it again.
void GiftController::ShowGift() {
    // Analytics tell a reward's source by its name.
    const auto nameAfterUs = [](BaseBonus& copy) { copy.node().SetName("GiftController"); };
    BonusPopup* popup = _giftContainer->GetRandom().ShowBonusPopup(nameAfterUs, true);
    // Added ahead of OnClaimed, which reads the stored time through Initialize. It is not tied to
    // this component, so the claim is recorded even if the map has closed.
    popup->AddOnClaimCallback(SaveGiftTime);
    popup->AddOnClaimCallback(engine::WhileAlive(this, [this] { OnClaimed(); }));
}

void GiftController::OnClaimed() {
    const AdditionalSettingsContainer& settings = App::settingsContainer();
    Prefs().SetInt(kSkippedTimes, 0);
    Extentions::DoVibration(GetGiftCount() < kBigGift ? settings.vibroSmallReward : settings.vibroBigReward);
    BaseAnalyticsController::SendCustom("GetGift", {{"Status", "Rewarded"}});
    Initialize();
}

}  // namespace nebrix
