#include "engine/ui/label.h"
#include "game/economy/currencies/money.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/reward_template.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {
namespace {

using Labels = std::vector<engine::Ref<engine::Label>>;

/// Sells one reward for coins, gems or both.
class BuyItemCard final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("item", _item);
        fields.Optional("priceSoft", _priceSoft).Range(0);
        fields.Optional("priceHard", _priceHard).Range(0);
        fields.Required("amountText", _amountText);
        fields.Required("activeButton", _activeButton);
        fields.Required("inactiveButton", _inactiveButton);
        fields.Optional("priceZintsTexts", _priceZintsTexts);
        fields.Optional("priceHardTexts", _priceHardTexts);
        fields.Operation("TryBuy", this, &BuyItemCard::TryBuy);
    }

    /// The price is paid when the reward is claimed, in the same frame's writes: a game that ends while the reward
    /// shows has neither paid nor been paid.
    void TryBuy() {
        if (!CanPay()) return;
        BonusPopup* popup = _item->ShowBonusPopup(true);
        if (!popup) return;
        popup->AddOnClaimCallback([soft = _priceSoft, hard = _priceHard, amount = _amountText->text()] {
            if (soft > 0) Money::softMoney().Spend(soft);
            if (hard > 0) {
                Money::hardMoney().Spend(hard);
                BaseAnalyticsController::SendCustom("HardForZints", {{"ZintsCount", amount}});
            }
        });
    }

private:
    // The shop outlives the scenes and so the bus's listeners: the card follows the balances themselves.
    void OnCreate() override {
        Money::softMoney().onUpdateCount.Connect(this, [this](int) { UpdateButtons(); });
        Money::hardMoney().onUpdateCount.Connect(this, [this](int) { UpdateButtons(); });

        const auto* counted = dynamic_cast<const IHaveAmount*>(&*_item);
        _amountText->SetText(counted ? engine::Format("x{0}", counted->amount()) : "");
        for (const auto& text : _priceZintsTexts) text->SetText(engine::Format("{0}<icon=coin>", _priceSoft));
        for (const auto& text : _priceHardTexts) text->SetText(engine::Format("{0}<icon=gem>", _priceHard));
        UpdateButtons();
    }

    bool CanPay() const { return Money::softMoney().IsHave(_priceSoft) && Money::hardMoney().CheckIsHave(_priceHard); }

    void UpdateButtons() {
        _activeButton->SetActive(CanPay());
        _inactiveButton->SetActive(!CanPay());
    }

    RewardTemplate _item;
    int _priceSoft = 0;
    int _priceHard = 0;
    engine::Ref<engine::Label> _amountText;
    engine::Ref<engine::Node> _activeButton;
    engine::Ref<engine::Node> _inactiveButton;
    Labels _priceZintsTexts;
    Labels _priceHardTexts;
};
ENGINE_COMPONENT(BuyItemCard);

}  // namespace
}  // namespace nebrix
