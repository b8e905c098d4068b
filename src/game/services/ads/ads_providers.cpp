/*
 * Fills advertisement slots and shows what they hold. Load either waits for the network or asks
 * the platform for an advertisement while a routine polls the loading flag; a failure leads to a
 * pause and another Load. A showing is tracked in a shared record that the platform's callbacks
 * mark and that routines poll, so the caller's actions run from those routines and not inside a
 * platform callback.
 */
#include "game/services/ads/ads_providers.h"

#include "platform/platform.h"

namespace nebrix {
namespace {

using engine::Routine;
using engine::Runner;

constexpr float kNetworkRetrySeconds = 5;
/// Each failed load waits this much longer than the one before.
constexpr float kLoadRetryStepSeconds = 20;

}  // namespace

BaseAdsProvider::BaseAdsProvider(platform::AdKind kind, RequestFactory createRequest, std::string kidsId,
                                 std::string generalId)
    : _kind(kind),
      _createRequest(std::move(createRequest)),
      _kidsId(std::move(kidsId)),
      _generalId(std::move(generalId)) {}

void BaseAdsProvider::Activate(const ADSRating& rating, bool isNeedLoad) {
    SetRating(rating);
    if (isNeedLoad) Load();
}

void BaseAdsProvider::Load() {
    // Being offline is not a failed load: the failure count stays as it is, and Load simply runs
    // again after 5 seconds.
    if (!platform::IsNetworkReachable()) {
        Runner::Start(WaitingNetwork());
        return;
    }
    // Raised before the routine starts; otherwise WaitLoading would find nothing to wait for and
    // count a failure while the request is still open.
    _isLoading = true;
    Runner::Start(WaitLoading());
    // The general unit needs both a player who is not a child and a configured id; in every other
    // case the kids' unit is used.
    const std::string& unitId = _isChild || _generalId.empty() ? _kidsId : _generalId;
    platform::Ads::Load(_kind, unitId, _createRequest(), [this](std::unique_ptr<platform::Ad> ad) {
        _ad = std::move(ad);
        _isLoading = false;
    });
}

// The slot must hold an advertisement, because it is dereferenced unchecked; both TryShow methods
// ask IsLoaded first. The callbacks share ownership of the record, so it stays valid for whichever
// of them or of the routines ends last.
std::shared_ptr<const BaseAdsProvider::Showing> BaseAdsProvider::Show() {
    auto showing = std::make_shared<Showing>();
    if (_ad->Show([showing] { showing->isRewarded = true; }, [showing] { showing->isClose = true; })) return showing;
    Remove();
    return nullptr;
}

Routine BaseAdsProvider::WaitingClosed(std::shared_ptr<const Showing> showing, Action onClose) {
    co_await engine::Until([showing] { return showing->isClose; });
    // The slot is emptied before the action runs, because the rewarded slot's action calls Load,
    // and removing afterwards could throw away the new advertisement.
    Remove();
    onClose();
}

Routine BaseAdsProvider::WaitLoading() {
    co_await engine::Until([this] { return !_isLoading; });
    if (_ad) {
        _waitIteration = 0;
    } else {
        co_await WaitingBeforeLoading();
    }
}

Routine BaseAdsProvider::WaitingBeforeLoading() {
    // The count rises before it is used, so the first failure waits 20 seconds, the second 40 and
    // the third 60, until WaitLoading sees a success and resets it.
    co_await engine::RealSeconds(kLoadRetryStepSeconds * static_cast<float>(++_waitIteration));
    // The slot may have been filled by another Load during the pause.
    if (!IsLoaded()) Load();
}

Routine BaseAdsProvider::WaitingNetwork() {
    co_await engine::RealSeconds(kNetworkRetrySeconds);
    Load();
}

InterstitialAdProvider::InterstitialAdProvider(RequestFactory createRequest, std::string kidsId, std::string generalId)
    : BaseAdsProvider(platform::AdKind::Interstitial, std::move(createRequest), std::move(kidsId),
                      std::move(generalId)) {}

void InterstitialAdProvider::Load() {
    // Callers may ask at any time, so a request in flight is left to finish instead of being
    // doubled.
    if (!isLoading()) BaseAdsProvider::Load();
}

bool InterstitialAdProvider::TryShow(Action onClose) {
    const auto showing = IsLoaded() ? Show() : nullptr;
    if (showing) Runner::Start(WaitingClosed(showing, std::move(onClose)));
    return showing != nullptr;
}

RewardedAdProvider::RewardedAdProvider(RequestFactory createRequest, std::string kidsId, std::string generalId)
    : BaseAdsProvider(platform::AdKind::Rewarded, std::move(createRequest), std::move(kidsId), std::move(generalId)) {}

bool RewardedAdProvider::TryShow(Action onRewarded, Action onClose) {
    if (!IsLoaded()) return false;
    const auto showing = Show();
    if (!showing) {
        // Show has already emptied the slot, and no close will follow to trigger the reload.
        Load();
        return false;
    }
    // Routines resume in the order they were started, so the reward comes first even within one frame.
    Runner::Start(WaitingRewarded(showing, std::move(onRewarded)));
    Runner::Start(WaitingClosed(showing, [this, onClose = std::move(onClose)] {
        Load();
        onClose();
    }));
    return true;
}

Routine RewardedAdProvider::WaitingRewarded(std::shared_ptr<const Showing> showing, Action onRewarded) {
    // Closing ends the wait as well; without that, an advertisement closed with no reward would
    // leave this routine polling for ever.
    co_await engine::Until([showing] { return showing->isRewarded || showing->isClose; });
    if (showing->isRewarded) onRewarded();
}

}  // namespace nebrix
