/*
 * Drives the advertisement module through one shared state. Init creates the slots, an age fixes
 * the rating, and StartModule then asks for consent in a loop; once it is given, the platform
 * service is started, and when that has answered, the slots are activated and isReady turns true.
 * Until then the show calls only run their fallback callbacks. The rating must be set before
 * consent is requested, because that step and the later ones dereference it unchecked. Platform
 * callbacks mostly just set state, and routines polling it take the next step.
 */
#include "game/services/ads/game_ads.h"

#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/host/application.h"
#include "game/services/ads/ads_prefs.h"
#include "game/services/ads/ads_providers.h"
#include "platform/consent.h"
#include "platform/platform.h"

namespace nebrix {
namespace {

using Action = GameADS::Action;
using ConsentState = GameADS::ConsentState;
using engine::Routine;
using engine::Runner;

constexpr const char* kRequestKeyword = "game";
constexpr float kConsentRetrySeconds = 5;
/// A service gets this long to settle after it has answered.
constexpr float kSettleSeconds = 0.033f;
/// A service that has not started is asked again when an advertisement is wanted, first after this long, then after
/// twice as long each time, up to the longest.
constexpr double kFirstStartRetrySeconds = 5;
constexpr double kLongestStartRetrySeconds = 160;

// Handed to the slots as their request factory and run at each load, so the rating must be set by
// then.
platform::AdRequest GetAdRequest();

// The two rewarded providers share the same unit ids, so one can be ready while the other is
// showing or loading. Providers cannot be copied, hence the nested braces that build them in
// place.
struct Slots {
    explicit Slots(const GameADS::Config& config)
        : interstitial(GetAdRequest, config.interstitialKidsId, config.interstitialGeneralId),
          rewarded{{{GetAdRequest, config.rewardsKidsId, config.rewardsGeneralId},
                    {GetAdRequest, config.rewardsKidsId, config.rewardsGeneralId}}} {}

    InterstitialAdProvider interstitial;
    std::array<RewardedAdProvider, 2> rewarded;
};

// The slots stay empty until Init and the rating until SetADSRating. The purchase flag and the
// last showing are read from the preferences when the state is created; later changes are written
// to both places.
struct State {
    std::optional<Slots> slots;
    std::optional<ADSRating> rating;
    ConsentState consentState = ConsentState::Process;
    bool isCanShowConsent = true;
    bool isNoAds = ADSPrefs::LoadIsNoADS();
    bool isAdsInitialized = false;
    /// Attempts to start the service, and when the next may be made.
    int startAttempts = 0;
    double nextStartAttempt = 0;
    bool isReady = false;
    bool isFirstReward = true;
    int secondsBetweenAds = 0;
    /// When an interstitial was last closed or a reward earned.
    engine::DateTime lastShowing = ADSPrefs::LoadLastShowing();
};

State& state() {
    static engine::UntilShutdown<State> state;
    return state.Get();
}

void Run(const Action& action) {
    if (action) action();
}

// Starting the service.

platform::AdRequest GetAdRequest() {
    return {{kRequestKeyword}, {{"max_ad_content_rating", engine::EnumName(state().rating->rating)}}};
}

void SendRequestConfiguration() {
    const ADSRating& rating = *state().rating;
    platform::Ads::SetRequestConfiguration({.childDirected = rating.GetTagForChildDirectedTreatment(),
                                            .underAgeOfConsent = rating.tagForUnderAgeOfConsent,
                                            .maxContentRating = rating.GetRating()});
}

void ActivateAds() {
    // Sent first, so that the loads below are requested under this configuration.
    SendRequestConfiguration();
    // After a purchase the slot learns its unit choice but loads nothing; ReturnADS can fill it
    // later. Rewarded slots load regardless of the purchase.
    state().slots->interstitial.Activate(*state().rating, !state().isNoAds);
    for (RewardedAdProvider& slot : state().slots->rewarded) slot.Activate(*state().rating, true);
    state().isReady = true;
}

Routine WaitInitializeCompletedAsync() {
    // The first-launch windows can start the module ahead of Init.
    co_await engine::Until([] { return state().isAdsInitialized && state().slots; });
    co_await engine::RealSeconds(kSettleSeconds);
    ActivateAds();
}

void RequestInitialize() {
    // The exponent is the number of earlier attempts: the waits are 5, 10, 20, 40, 80 and 160
    // seconds, and 160 from then on.
    const double wait = std::min(kFirstStartRetrySeconds * std::exp2(state().startAttempts), kLongestStartRetrySeconds);
    ++state().startAttempts;
    state().nextStartAttempt = engine::Time::realNow() + wait;
    platform::Ads::Initialize([] { state().isAdsInitialized = true; });
}

void InitializeAds() {
    RequestInitialize();
    // Started here and not in RequestInitialize, so a retry repeats the request alone and the
    // routine already waiting picks up whichever answer comes.
    Runner::Start(WaitInitializeCompletedAsync());
}

/// Called wherever an advertisement is wanted: a service that has still not answered is asked again, when due.
void RetryInitializeWhenDue() {
    State& ads = state();
    // Zero attempts means that consent has not yet led to a start, and asking from here would go
    // round it.
    if (ads.startAttempts == 0 || ads.isAdsInitialized || engine::Time::realNow() < ads.nextStartAttempt) return;
    // The count is still 1 only at the first retry, so the message is not repeated at later ones.
    if (ads.startAttempts == 1)
        engine::Log::Info("Advertisements have not started; asking again while they are wanted");
    RequestInitialize();
}

// Consent.

void SendConsentRequest();

bool CanAskForConsent() {
    return state().isCanShowConsent && platform::IsNetworkReachable();
}

void OnFormDismissed(bool succeeded) {
    // A form that closes without an error is not enough; the platform must also say that
    // advertisements may be requested.
    const bool isGiven = succeeded && platform::Consent::CanRequestAds();
    state().consentState = isGiven ? ConsentState::Success : ConsentState::Failed;
}

void OnConsentInfoUpdated(bool succeeded) {
    // Checked again because a match may have begun, or the network gone, since the update was
    // requested.
    if (succeeded && CanAskForConsent()) {
        platform::Consent::ShowFormIfRequired(OnFormDismissed);
    } else {
        state().consentState = ConsentState::Failed;
    }
}

void CheckConsentResult() {
    // Another attempt may have begun meanwhile, and one that is still open is no permission.
    if (state().consentState == ConsentState::Success) {
        InitializeAds();
    } else {
        Runner::Later(SendConsentRequest, kConsentRetrySeconds);
    }
}

Routine WaitConsentAsync() {
    co_await engine::Until([] { return state().consentState != ConsentState::Process; });
    co_await engine::RealSeconds(kSettleSeconds);
    CheckConsentResult();
}

void SendConsentRequest() {
    // Reset before the routine starts; otherwise it would see the previous attempt's result and
    // end its wait at once.
    state().consentState = ConsentState::Process;
    Runner::Start(WaitConsentAsync());
    if (CanAskForConsent()) {
        platform::Consent::Update(state().rating->tagForUnderAgeOfConsent, OnConsentInfoUpdated);
    } else {
        // The routine started above sees this failure like any other, so an attempt that could not
        // even ask is also repeated after the pause.
        state().consentState = ConsentState::Failed;
    }
}

// Showing.

void OnShowingADS(const Action& onComplete) {
    // Recorded before the caller's action runs, so an interstitial requested from within that
    // action is already held back by the spacing.
    state().lastShowing = engine::Clock::Now();
    ADSPrefs::SaveLastShowing(state().lastShowing);
    Run(onComplete);
}

/// Uses up the one chance that an installation skips.
bool IsNeedInterstitial() {
    if (state().isNoAds) return false;
    // The gap must be exceeded: with a spacing of 60, exactly 60 seconds still refuses.
    if ((engine::Clock::Now() - state().lastShowing).totalSeconds() <= state().secondsBetweenAds) return false;
    if (!ADSPrefs::IsNeedSkipADS()) return true;
    // Reached only when the purchase and the spacing would have allowed an interstitial, so a
    // refused call does not use up the skip.
    ADSPrefs::SetSkipADS();
    return false;
}

bool TryShowInterstitialProcess(const Action& onClose) {
    // The order matters: the first check may use up the skipped chance, whether or not the slot is
    // loaded.
    if (IsNeedInterstitial() && state().slots->interstitial.IsLoaded()) {
        return state().slots->interstitial.TryShow([onClose] { OnShowingADS(onClose); });
    }
    // Nothing due or nothing loaded counts as handled. The action runs here and the result is
    // true, so TryShowInterstitial does not run it a second time; after a false from the slot it
    // has not run yet.
    Run(onClose);
    return true;
}

/// The slots take turns; an empty one keeps its turn. Null when both are empty.
RewardedAdProvider* TakeRewardedSlot() {
    RewardedAdProvider& preferred = state().slots->rewarded[state().isFirstReward ? 0 : 1];
    RewardedAdProvider& other = state().slots->rewarded[state().isFirstReward ? 1 : 0];
    if (!preferred.IsLoaded()) return other.IsLoaded() ? &other : nullptr;
    // The turn passes when the slot is chosen, even if the showing then fails.
    state().isFirstReward = !state().isFirstReward;
    return &preferred;
}

// False means that neither action was run or kept for later, which leaves onFailed to
// TryShowReward.
bool TryShowRewardProcess(const Action& onSuccess, const Action& onFailed) {
    RewardedAdProvider* slot = TakeRewardedSlot();
    return slot && slot->TryShow([onSuccess] { OnShowingADS(onSuccess); }, [onFailed] { Run(onFailed); });
}

}  // namespace

void GameADS::Init(const Config& config, int secondsBetweenAds, bool isChild) {
    // Pending waits point at the slots, so they are never replaced.
    Slots& slots = state().slots ? *state().slots : state().slots.emplace(config);
    state().secondsBetweenAds = secondsBetweenAds;
    // A provisional choice: activation replaces it with the one that follows from the rating.
    slots.interstitial.SetTempId(isChild);
    for (RewardedAdProvider& slot : slots.rewarded) slot.SetTempId(isChild);
    StartModule();
}

void GameADS::SetADSRating(uint8_t age) {
    if (state().rating) return;
    state().rating.emplace(age);
    // StartModule passes in the stored age itself, which then needs no second write.
    if (!HasSavedAge()) ADSPrefs::SaveAge(age);
}

bool GameADS::HasSavedAge() {
    return ADSPrefs::HasSavedAge();
}

void GameADS::StartModule() {
    // With no age stored nothing starts, so after the first SetADSRating this has to be called
    // again.
    if (!HasSavedAge()) return;
    // Has no effect when a rating was already set in this run; that one stays.
    SetADSRating(ADSPrefs::LoadAge());
    SendConsentRequest();
}

void GameADS::LoadInterstitial() {
    RetryInitializeWhenDue();
    if (!isNoAds() && isReady() && !state().slots->interstitial.IsLoaded()) state().slots->interstitial.Load();
}

bool GameADS::TryShowInterstitial(Action onClose) {
    RetryInitializeWhenDue();
    if (isReady() && TryShowInterstitialProcess(onClose)) return true;
    Run(onClose);
    return false;
}

bool GameADS::IsLoadRewarded() {
    RetryInitializeWhenDue();
    return isReady() && std::ranges::any_of(state().slots->rewarded, &RewardedAdProvider::IsLoaded);
}

bool GameADS::TryShowReward(Action onSuccess, Action onFailed) {
    RetryInitializeWhenDue();
    if (isReady() && TryShowRewardProcess(onSuccess, onFailed)) return true;
    Run(onFailed);
    return false;
}

// An interstitial that is already loaded stays in its slot, but IsNeedInterstitial refuses to show
// it from now on.
void GameADS::BuyNoADS() {
    state().isNoAds = true;
    ADSPrefs::SaveIsNoADS(true);
}

void GameADS::ReturnADS() {
    // Cleared first, because LoadInterstitial does nothing while the flag is set.
    state().isNoAds = false;
    ADSPrefs::SaveIsNoADS(false);
    LoadInterstitial();
}

bool GameADS::isNoAds() {
    return state().isNoAds;
}

bool GameADS::isReady() {
    return state().isReady;
}

bool GameADS::isCanShowConsent() {
    return state().isCanShowConsent;
}

void GameADS::SetCanShowConsent(bool isCan) {
    state().isCanShowConsent = isCan;
}

GameADS::ConsentState GameADS::consentState() {
    return state().consentState;
}

}  // namespace nebrix
