#pragma once

#include "engine/scene/component.h"

// A button that shows a rewarded advertisement, and the placeholder that stands in while none is loaded.
// Each watches only while it is on screen. The template ads/reward_button holds the pair.
namespace nebrix {

/// On the real button.
class NoRewardAdsActivator final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateButtonsStatus(bool newState);
    void ToActiveState() { UpdateButtonsStatus(true); }
    void ToInactiveState() { UpdateButtonsStatus(false); }

private:
    void OnEnable() override;
    engine::Routine CheckRewardLoaded();

    engine::Ref<engine::Node> _disableButton;
    engine::RoutineHandle _rewardLoadedChecker;
};

/// On the placeholder.
class NoRewardAdsController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ActivateMainButton();
    void OnClick() { ShowNoInternetPopup(); }
    /// Unless it is on screen already.
    static void ShowNoInternetPopup();

private:
    void OnEnable() override;
    engine::Routine CheckRewardLoaded();

    engine::Ref<engine::Node> _enableButton;
    engine::RoutineHandle _rewardLoadedChecker;
};

}  // namespace nebrix
