/*
 * Keeps the auto-play offer in step with its limit and its duration. One component enables or
 * greys a pair of buttons by asking SuperBoostersHandler, and the other writes the seconds into a
 * label. Both do so in OnEnable, so a change made while the node stays on is not shown until it is
 * switched on again.
 */
#include "engine/ui/label.h"
#include "game/boosters/offers/super_boosters_handler.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/controls/no_reward_ads.h"
#include "game/core/state/application_controller.h"
#include "game/ui/menus/no_internet_message_view.h"

namespace nebrix {
namespace {

bool IsAutoPlayAvailable() {
    return SuperBoostersHandler::IsSuperBoosterAvailable(BoosterType::Autoplay);
}

/// Over the pair of buttons that offers an auto-play match: keeps the grey one up once the limit is reached.
class SuperAutoPlayButtonController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("activeButton", _activeButton);
        fields.Required("placeholder", _placeholder);
        fields.Operation("OnPlaceholderClick", this, &SuperAutoPlayButtonController::OnPlaceholderClick);
    }

private:
    void OnEnable() override {
        // Asked once, so that both buttons act on the same answer.
        const bool isAvailable = IsAutoPlayAvailable();
        _activeButton->SetEnabled(isAvailable);
        _placeholder->SetEnabled(isAvailable);
        // Comes after both components are disabled, so the inactive look is the last thing set
        // here.
        if (!isAvailable) _activeButton->ToInactiveState();
    }

    void OnPlaceholderClick() {
        // The popup opens in either case, and its text is replaced only when the limit is the
        // reason. The order matters, because the new term has to be set on a message that is
        // already there.
        NoRewardAdsController::ShowNoInternetPopup();
        // Asked afresh, since the answer may have changed after OnEnable.
        if (IsAutoPlayAvailable()) return;
        ApplicationController::noInternetMessage->Require<NoInternetMessageView>().SetTerm("UI/ExceededLimit");
    }

    engine::Ref<NoRewardAdsActivator> _activeButton;
    engine::Ref<NoRewardAdsController> _placeholder;
};

/// Says how long the autopilot of an auto-play match lasts.
class AutoPlayTimeBonusText final : public engine::Component {
    void OnEnable() override {
        // The label must sit on the same node as this component.
        node().Require<engine::Label>().SetParameter("$",
                                                     ApplicationController::settingsContainer().AutoplayTimeBonus());
    }
};

ENGINE_COMPONENT(SuperAutoPlayButtonController);
ENGINE_COMPONENT(AutoPlayTimeBonusText);

}  // namespace

}  // namespace nebrix
