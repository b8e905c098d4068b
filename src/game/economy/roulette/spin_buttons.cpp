/*
 * Turns presses on the roulette's buttons into requests to the RouletteMenu above them. A spin
 * button only passes on its type, and the menu decides whether the spin happens. Its look is
 * switched from outside by blocking and unblocking, where CanPay has the last word. The button for
 * new cards goes through an advertisement first and then has the menu reload.
 */
#include "game/economy/roulette/spin_buttons.h"

#include "engine/ui/label.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/roulette/roulette_menu.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {

int BaseSpinButton::HardSpinPrice() {
    return RSPrefs::GetInt(RemoteKeysContainer::thirdRouletteSpinPriceHard);
}

void BaseSpinButton::Describe(engine::Fields& fields) {
    fields.Required("activeButton", _activeButton);
    fields.Required("inactiveButton", _inactiveButton);
    fields.Operation("Spin", this, &BaseSpinButton::Spin);
}

void BaseSpinButton::Spin() {
    node().GetInParents<RouletteMenu>()->TrySpin(spinType());
}

// UpdateVisual comes after the activation and also runs on hiding, so a subclass refreshes its
// look at both changes.
void BaseSpinButton::SetVisible(bool visible) {
    node().SetActive(visible);
    UpdateVisual();
}

// Keeps exactly one of the two looks active.
void BaseSpinButton::ShowLook(bool isActive) {
    _activeButton->SetActive(isActive);
    _inactiveButton->SetActive(!isActive);
}

namespace {

class SpinButton final : public BaseSpinButton {
    SpinType spinType() const override { return SpinType::Free; }
};
ENGINE_COMPONENT(SpinButton);

/// Its active look holds the advertisement button and its placeholder, so blocking it stills both.
class RewardSpinButton final : public BaseSpinButton {
    SpinType spinType() const override { return SpinType::Reward; }
};
ENGINE_COMPONENT(RewardSpinButton);

class HardSpinButton final : public BaseSpinButton {
public:
    void Describe(engine::Fields& fields) override {
        BaseSpinButton::Describe(fields);
        fields.Required("priceTexts", _priceTexts);
    }

private:
    SpinType spinType() const override { return SpinType::Hard; }
    // Asked anew at each unblocking, so with 20 gems and a price of 30 UnblockButton still shows
    // the inactive look.
    bool CanPay() const override { return Money::hardMoney().CheckIsHave(HardSpinPrice()); }

    void UpdateVisual() override {
        for (const engine::Ref<engine::Label>& text : _priceTexts) text->SetText(engine::ToText(HardSpinPrice()));
        // Only ever blocks. Showing the active look again is left to UnblockButton, so refreshing
        // the price cannot lift a block that the menu has set.
        if (!CanPay()) BlockButton();
    }

    std::vector<engine::Ref<engine::Label>> _priceTexts;
};
ENGINE_COMPONENT(HardSpinButton);

/// New cards for an advertisement.
class GetNewVariantsRoulette final : public BaseButtonListener {
    // Undoes the lock of an earlier press whenever the button is shown again.
    void OnEnable() override { SetInteractable(true); }

    void OnClick() override {
        const engine::Ref<RouletteMenu> menu = node().GetInParents<RouletteMenu>();
        // Checked before anything else, so a press during a spin or reload neither locks the
        // button nor starts an advertisement.
        if (menu->isBlocked()) return;
        SetInteractable(false);
        BaseAnalyticsController::SendCustom("ChangeVariants", {{"Status", "Reward"}});
        // Holds the menu and not this button, so the reload does not depend on the button's life.
        // The menu may be gone when the advertisement ends, hence the check before its use.
        const auto reload = [menu] {
            BaseAnalyticsController::SendCustom("Roulette", {{"Status", "ChangeVariants"}});
            if (menu) menu->StartReloadingBonuses();
        };
        GameADS::TryShowReward(reload, engine::WhileAlive(this, [this] { SetInteractable(true); }));
    }
};
ENGINE_COMPONENT(GetNewVariantsRoulette);

}  // namespace
}  // namespace nebrix
