// Buttons of the match's screens that trade an advertisement for a reward.

#include "engine/tween/motions.h"
#include "engine/ui/controls/button.h"
#include "game/core/audio/audio_system.h"
#include "game/core/controls/button_effect.h"
#include "game/core/state/local_information.h"
#include "game/economy/currencies/money.h"
#include "game/hud/results/show_local_zints.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {
namespace {

/// Switches the node's button off when no advertisement is loaded.
bool RequireAdvertisement(engine::Node& button) {
    if (GameADS::IsLoadRewarded()) return true;
    button.Require<engine::Button>().SetInteractable(false);
    return false;
}

}  // namespace

/// Pays the coins of a free-play match a second time.
class DoubleReward final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("count", _count);
        fields.Required("followUpPanel", _followUpPanel);
        fields.Operation("DoDoubleReward", this, &DoubleReward::DoDoubleReward);
    }

    void DoDoubleReward() {
        if (!RequireAdvertisement(node())) return;
        Report("ShowReward");
        GameADS::TryShowReward(engine::WhileAlive(this, [this] { Rewarded(); }),
                               engine::WhileAlive(this, [this] { RewardClose(); }));
    }

private:
    static void Report(const char* status) {
        BaseAnalyticsController::SendCustom("DoDoubleReward", {{"Status", status}});
    }

    void Rewarded() {
        AudioSystem::Play(AudioSystem::ui().getReward);
        Money::softMoney().Add(LocalInformation::dzenZints);
        Money::softMoney().UpdateViews();
        LocalInformation::dzenZints *= 2;
        _count->SetCount(LocalInformation::dzenZints);
        _followUpPanel->SetActive(true);
        Report("Rewarded");
        node().parent()->SetActive(false);
    }

    /// The offer goes as it goes when no advertisement is loaded, and the coins take the middle of the row again.
    void RewardClose() {
        Report("RewardClose");
        node().Require<engine::Button>().SetInteractable(false);
        engine::Tween::CompleteAllOf(node());
        node().Require<ButtonEffect>().Stop();
        engine::ScaleTo(node(), 0, 0.2f).Unscaled().OnComplete(engine::WhileAlive(this, [this] {
            node().parent()->SetActive(false);
        }));
    }

    engine::Ref<ShowLocalZints> _count;
    engine::Ref<engine::Node> _followUpPanel;
};

/// Hides an offer of time while no advertisement is loaded.
class HideTimeBooster final : public engine::Component {
    void OnEnable() override {
        if (!GameADS::IsLoadRewarded()) node().SetActive(false);
    }
};

ENGINE_COMPONENT(DoubleReward);
ENGINE_COMPONENT(HideTimeBooster);

}  // namespace nebrix
