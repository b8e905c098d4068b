/*
 * Swaps a rewarded-ad button and its placeholder by polling whether an ad is loaded. Enabling
 * either one starts its checking routine. The button's routine runs until no ad is loaded, then
 * shows the placeholder and hides its own node; the placeholder's does the reverse, so the two
 * hand control back and forth. A separate component animates a floating message and destroys its
 * node at the end.
 */
#include "game/core/controls/no_reward_ads.h"

#include "engine/tween/motions.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/state/application_controller.h"
#include "game/services/ads/game_ads.h"

namespace nebrix {
namespace {

constexpr float DELAY_BETWEEN_CHECKS = 0.5f;
constexpr float kPlaceholderCheckSeconds = 1;

/// A message that pops, rises, fades and removes itself.
class NoRewardAdsMover final : public engine::Component {
    void OnStart() override { StartRoutine(Float()); }

    engine::Routine Float() {
        constexpr float kRise = 1100;
        constexpr float kSeconds = 3;
        co_await ScaleTo(node(), 1.1f, 0.2f).Ease(engine::Ease::OutBack).Unscaled();
        // Not awaited, so it runs beside the rise. Counted from the start of the routine, the fade
        // lasts from 0.2 to 3.2 seconds and the rise, after its delay, from 0.7 to 3.7, so the
        // node goes only after both.
        node().Require<engine::CanvasGroup>().Fade(0.1f, kSeconds).Ease(engine::Ease::InQuart).Unscaled();
        const float top = rect().anchoredPosition().y + kRise;
        co_await rect().MoveY(top, kSeconds).Ease(engine::Ease::InQuart).Delay(0.5f).Unscaled();
        node().Destroy();
    }
};

}  // namespace

ENGINE_COMPONENT(NoRewardAdsMover);
ENGINE_COMPONENT(NoRewardAdsActivator);
ENGINE_COMPONENT(NoRewardAdsController);

void NoRewardAdsActivator::Describe(engine::Fields& fields) {
    fields.Required("disableButton", _disableButton);
}

void NoRewardAdsActivator::UpdateButtonsStatus(bool newState) {
    _disableButton->SetActive(!newState);
    node().SetActive(newState);
}

void NoRewardAdsActivator::OnEnable() {
    _rewardLoadedChecker.Stop();
    _rewardLoadedChecker = StartRoutine(CheckRewardLoaded());
}

engine::Routine NoRewardAdsActivator::CheckRewardLoaded() {
    // Puts the first check a frame after enabling, so the two nodes are not toggled from inside
    // OnEnable.
    co_await engine::NextFrame();
    while (GameADS::IsLoadRewarded()) {
        ToActiveState();
        co_await engine::RealSeconds(DELAY_BETWEEN_CHECKS);
    }
    ToInactiveState();
}

void NoRewardAdsController::Describe(engine::Fields& fields) {
    fields.Required("enableButton", _enableButton);
    fields.Operation("OnClick", this, &NoRewardAdsController::OnClick);
}

void NoRewardAdsController::ActivateMainButton() {
    _enableButton->SetActive(true);
    node().SetActive(false);
}

void NoRewardAdsController::ShowNoInternetPopup() {
    using App = ApplicationController;
    if (App::noInternetMessage) return;
    // Keeping the new popup in the shared slot is what lets the test above hold back a second one.
    App::noInternetMessage = App::prefabs().noInternetMessage.Instantiate(*App::uiCanvas);
}

void NoRewardAdsController::OnEnable() {
    _rewardLoadedChecker.Stop();
    _rewardLoadedChecker = StartRoutine(CheckRewardLoaded());
}

engine::Routine NoRewardAdsController::CheckRewardLoaded() {
    co_await engine::NextFrame();
    while (!GameADS::IsLoadRewarded()) co_await engine::RealSeconds(kPlaceholderCheckSeconds);
    ActivateMainButton();
}

}  // namespace nebrix
