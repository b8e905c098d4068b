/*
 * Drives the action buttons of the skins menu. The click handler given to Init runs through the
 * operation OnClick, while the price buttons choose between an affordable and an unaffordable face
 * and fill in the amounts. Buying passes a soft price; upgrading passes whichever currencies the
 * present level asks for.
 */
#include "game/skins/ui/skin_buttons.h"

#include "engine/data/codecs.h"
#include "engine/ui/label.h"
#include "game/economy/currencies/money.h"
#include "game/skins/base_skin.h"

namespace nebrix {
namespace {

// No amount hides the views; an amount of 0 is still shown, as "0".
void ShowAmount(const std::vector<engine::Ref<engine::Node>>& views, std::optional<int> amount) {
    for (const auto& view : views) {
        view->SetActive(amount.has_value());
        if (amount) view->GetInChildren<engine::Label>()->SetText(engine::ToText(*amount));
    }
}

}  // namespace

ENGINE_COMPONENT(SkinEvolveButton);
ENGINE_COMPONENT(SkinBuyButton);
ENGINE_COMPONENT(SkinUpgradeButton);

void BaseSkinButton::Describe(engine::Fields& fields) {
    fields.Operation("OnClick", this, &BaseSkinButton::OnClick);
}

void SkinPriceButton::Describe(engine::Fields& fields) {
    // The base call registers OnClick; without it the derived button would have no such operation.
    BaseSkinButton::Describe(fields);
    fields.Required("activeState", _activeState);
    fields.Required("inactiveState", _inactiveState);
    fields.Required("softPrices", _softPrices);
    fields.Required("hardPrices", _hardPrices);
}

void SkinPriceButton::ShowPrice(std::optional<int> soft, std::optional<int> hard, bool isAffordable) {
    _activeState->SetActive(isAffordable);
    _inactiveState->SetActive(!isAffordable);
    ShowAmount(_softPrices, soft);
    ShowAmount(_hardPrices, hard);
}

void SkinPriceButton::HidePrice() {
    _activeState->SetActive(false);
    _inactiveState->SetActive(false);
}

void SkinBuyButton::SetPrice(int coins) {
    ShowPrice(coins, std::nullopt, Money::softMoney().IsHave(coins));
}

void SkinUpgradeButton::Describe(engine::Fields& fields) {
    SkinPriceButton::Describe(fields);
    fields.Optional("maxLevelState", _maxLevelState);
}

void SkinUpgradeButton::SetSkinLevel(const BaseSkin& skin) {
    // The field is optional, so a button may have no view for the last level.
    if (_maxLevelState) _maxLevelState->SetActive(skin.IsMaxLevel());
    // Returns before a price is read, as the last level has no next step.
    if (skin.IsMaxLevel()) return HidePrice();

    const SkinLevel& step = skin.currentLevel();
    const auto price = [&](PriceType currency, int amount) {
        // The price type is a set of flags, so one step can show both currencies, one, or neither.
        return HasFlag(step.priceType, currency) ? std::optional(amount) : std::nullopt;
    };
    ShowPrice(price(PriceType::Zints, step.zintsToNextLevel), price(PriceType::Hard, step.hardToNextLevel),
              skin.IsHaveMoneyForUpgrade());
}

}  // namespace nebrix
