// The ways to refill energy. The popup closes by itself once the count is full.

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/economy/currencies/money.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/energy_settings_container.h"
#include "game/economy/energy/game_energy.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/shop/products/buy_button.h"

namespace nebrix {
namespace {

using engine::Ref;
using Analytics = BaseAnalyticsController;
using App = ApplicationController;

int MissingUnits() {
    // The count may exceed the maximum: 2 of 5 gives 3, but 7 of 5 gives 0 instead of -2.
    return std::max(EnergyPrefs::getMaxEnergy() - EnergyPrefs::LoadCount(), 0);
}

void FlyEnergyIcons(int count) {
    // The icons are decoration, so without a top bar or a prefab they are left out and the energy
    // is still granted.
    if (!App::topBarCanvas || !App::prefabs().energy) return;
    for (int i = 0; i < count; ++i) App::prefabs().energy.Instantiate(*App::topBarCanvas).SetActive(true);
}

/// Fills up for coins or gems.
class EnergyBuyButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("isCoins", _isCoins);
        fields.Required("priceText", _priceText);
        fields.Optional("noMoneyAlpha", _noMoneyAlpha).Range(0, 1);
        fields.Operation("BuyEnergy", this, &EnergyBuyButton::BuyEnergy);
        fields.Operation("BuyEnergyIap", this, &EnergyBuyButton::BuyEnergyIap);
    }

private:
    // The cast makes both branches yield a reference to the common base, so the rest of the class
    // needn't know which currency it has.
    Currency& currency() const { return _isCoins ? static_cast<Currency&>(Money::softMoney()) : Money::hardMoney(); }
    int price() const {
        const EnergySettingsContainer& settings = GameEnergy::getSettings();
        return _isCoins ? settings.GetPriceResetAllCoins() : settings.GetPriceResetAllHard();
    }
    bool IsHaveMoney() const { return currency().count() >= price(); }

    void OnEnable() override {
        // Connected only while enabled. Changes made in the meantime are missed, which is why
        // OnEnable also redraws at once.
        currency().onUpdateCount.Connect(this, [this](int) { Redraw(); });
        Redraw();
    }
    void OnDisable() override { currency().onUpdateCount.Disconnect(this); }

    void Redraw() {
        _priceText->SetText(engine::ToText(price()));
        auto& group = node().Require<engine::CanvasGroup>();
        group.SetAlpha(IsHaveMoney() ? 1 : _noMoneyAlpha);
        // Blocks the press while the money is short, and a change of the balance lifts this
        // through Redraw.
        group.SetInteractable(IsHaveMoney());
    }

    void BuyEnergy() {
        // Checked again here, because the operation can be called by name and doesn't depend on
        // the button's look.
        if (!IsHaveMoney()) return;
        Analytics::SendCustom("energy_buyCount", {{"Type", _isCoins ? "Coins" : "Stars"}});
        // Has to come before Refill, after which no units would be missing. At 2 of 5, three icons
        // fly.
        FlyEnergyIcons(MissingUnits());
        _isCoins ? Money::softMoney().Spend(price()) : Money::hardMoney().Spend(price());
        GameEnergy::Refill();
        AudioSystem::Play(AudioSystem::ui().energyRecover);
    }

    /// Follows the purchase of unlimited energy.
    void BuyEnergyIap() {
        AudioSystem::Play(AudioSystem::ui().buyZints);
        BuyButton::Compliment();
        Analytics::SendCustom("energy_buyUnlimited", {{"Type", "IAP"}});
        // The right to unlimited energy is recorded before the refill, and the broadcast comes
        // last, so that its receivers find both done.
        GameEnergy::BuyUnlimited();
        GameEnergy::Refill();
        Messenger::Broadcast(GameEvents::UnlimitedEnergy);
    }

    bool _isCoins = false;
    Ref<engine::Label> _priceText;
    float _noMoneyAlpha = 0.5f;
};

/// A few units for a rewarded advertisement.
class EnergyGetRewardButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("amountTexts", _amountTexts);
        fields.Operation("PlayReward", this, &EnergyGetRewardButton::PlayReward);
    }

private:
    // Read from the settings on every call, so the label and the grant use the same source.
    static int amount() { return GameEnergy::getSettings().GetEnergyCountForReward(); }

    // Static, so the callback holds no pointer to the button and still works if the button is gone
    // when the advertisement ends.
    static void OnRewarded() {
        Analytics::SendCustom("energy_adsCount", {{"Value", 1}});
        // Capped at what is missing: a reward of 3 at 4 of 5 adds 1. Above the maximum it adds 0
        // and takes nothing away.
        GameEnergy::AddEnergy(std::min(amount(), MissingUnits()));
        FlyEnergyIcons(amount());
    }

    void OnEnable() override {
        // Filled in each time the button appears, which picks up a changed amount.
        for (const auto& label : _amountTexts) label->SetText(engine::Format("+{0}", amount()));
    }
    // Grants nothing by itself; the energy comes from OnRewarded, which is handed over as the
    // callback.
    void PlayReward() { GameADS::TryShowReward(&OnRewarded); }

    std::vector<Ref<engine::Label>> _amountTexts;
};

}  // namespace

ENGINE_COMPONENT(EnergyBuyButton);
ENGINE_COMPONENT(EnergyGetRewardButton);

}  // namespace nebrix
