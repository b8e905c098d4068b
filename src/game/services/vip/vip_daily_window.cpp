#include <algorithm>

#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/core/state/application_controller.h"
#include "game/core/windows/base_popup.h"
#include "game/economy/rewards/kinds/currency_bonuses.h"
#include "game/economy/rewards/reward_template.h"
#include "game/services/shop/products/buy_handler.h"
#include "game/services/shop/products/purchase_grant.h"
#include "game/services/vip/vip_package_handler.h"
#include "game/ui/top_bar/top_bar_view.h"

namespace nebrix {
namespace {

/// The VIP's reward of the day: five cards, claimed one after another with one button. It takes up at the card
/// where the player left off.
class VIPDailyWindow final : public BasePopup {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("cards", _cards);
        fields.Required("cardsParent", _cardsParent);
        fields.Required("rewardCountText", _rewardCountText);
        fields.Required("currentDayText", _currentDayText);
        fields.Required("onClaimParticle", _onClaimParticle);
        fields.Required("showAnimation", _showAnimation);
        fields.Operation("ClaimReward", this, &VIPDailyWindow::ClaimReward);
    }

    void ClaimReward() {
        if (!package().isHaveDailyReward()) return Close();
        // A refund of the pass takes back its days' rewards too.
        PurchaseLedger::AddToLatest(BuyHandler::Named("VIP").productId(), [this] { _lastCard->GetBonus(); });
        package().OnClaimedCard();
        _onClaimParticle.Instantiate(*_cardsParent).DestroyAfter(1.5f);
        if (package().isHaveDailyReward()) return CreateCard();
        Close();
    }

private:
    static VIPPackageHandler& package() { return VIPPackageHandler::Instance(); }

    void OnCreate() override { package().onWithdrawn.Connect(this, &VIPDailyWindow::Close); }

    /// After the last card, or at once when a refund takes the pass back.
    void Close() {
        if (!node().activeSelf()) return;
        using enum TopBarState;
        Hide();
        ApplicationController::topBar->SetStaticState(SoftMoney | HardMoney | Energy, true);
    }

    void OnEnable() override { CreateCard(); }

    void CreateCard() {
        if (_lastCard) _lastCard->node().Destroy();
        const int index = package().claimedCards();
        _lastCard = _cards[index].source.Instantiate(*_cardsParent);
        if (auto* gems = dynamic_cast<BonusAddHardMoney*>(&*_lastCard))
            gems->SetCount(package().LoadPurchasedPackData().everyDayHardZintsCount);

        _rewardCountText->SetText(engine::Format("{0}/{1}", index + 1, _cards.size()));
        // The pass starts on day 1; before a purchase the count is still 0.
        _currentDayText->SetParameter("$", std::max(1, package().currentDay()));
        _showAnimation->Kill(true);
        _showAnimation->Play();
    }

    std::array<RewardTemplate, VIPPackageHandler::VIP_DAILY_REWARDS_COUNT> _cards;
    engine::Ref<engine::Node> _cardsParent;
    engine::Ref<engine::Label> _rewardCountText;
    engine::Ref<engine::Label> _currentDayText;
    engine::Template<> _onClaimParticle;
    engine::Ref<DoAnimation> _showAnimation;
    engine::Ref<BaseBonus> _lastCard;
};
ENGINE_COMPONENT(VIPDailyWindow);

}  // namespace
}  // namespace nebrix
