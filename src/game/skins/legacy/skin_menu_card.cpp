/*
 * Draws one card of the older skins screen from the catalogue and the player's coins. The card
 * holds no skin state of its own: it looks the skin up by the id in its SkinIdContainer, which
 * must be set before the first DisplaySkinButton, and a new call is needed after a change. The
 * price and level bar helpers are static, so that the screen around the cards can use them too.
 */
#include "game/skins/legacy/skin_menu_card.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {
namespace {

constexpr engine::Vec2 kBarSize{165, 25.4f};
constexpr float kUnlockSeconds = 0.3f;

}  // namespace

ENGINE_COMPONENT(SkinIdContainer);
ENGINE_COMPONENT(SkinMenuCard);

void PriceView::Describe(engine::Fields& fields) {
    fields.Required("view", view);
    fields.Required("amount", amount);
}

void PriceView::Show(int coins, const PriceView& affordable, const PriceView& unaffordable) {
    const bool canPay = Money::softMoney().IsHave(coins);
    // The amount is written to both looks, but just one is made visible, chosen by comparing
    // addresses.
    for (const PriceView* price : {&affordable, &unaffordable}) {
        price->view->SetActive(price == (canPay ? &affordable : &unaffordable));
        price->amount->SetText(engine::ToText(coins));
    }
}

void SkinIdContainer::Describe(engine::Fields& fields) {
    fields.Operation("SendShowData", this, &SkinIdContainer::SendShowData);
    fields.Operation("SendBuyData", this, &SkinIdContainer::SendBuyData);
}

void SkinMenuCard::ShowLevelBar(engine::RectTransform& bar, engine::Vec2 fullSize, const BaseSkin& skin, int level) {
    // Level 2 of a last level 4 fills half the width, 82.5 of 165. The lower bound of 1 avoids
    // dividing by zero for a skin with a single level.
    const float share = static_cast<float>(level) / static_cast<float>(std::max(skin.maxLevel(), 1));
    bar.SetSizeDelta({share * fullSize.x, fullSize.y});
}

bool SkinMenuCard::GetIsHaveZintsToUpgrade(const BaseSkin& skin) {
    // The last level has a price of 0, which could pass as affordable, so it is ruled out first.
    // The price in hard currency plays no part here.
    return !skin.IsMaxLevel() && Money::softMoney().IsHave(skin.currentLevel().zintsToNextLevel);
}

void SkinMenuCard::Describe(engine::Fields& fields) {
    fields.Required("skinId", _skinId);
    fields.Required("name", _name);
    fields.Required("selected", _selected);
    fields.Required("unselected", _unselected);
    fields.Required("levelBar", _levelBar);
    fields.Required("level", _level);
    fields.Required("affordable", _affordable);
    fields.Required("unaffordable", _unaffordable);
    fields.Required("locationHint", _locationHint);
    fields.Required("lock", _lock);
    fields.Required("newSkin", _newSkin);
    fields.Required("attention", _attention);
}

void SkinMenuCard::DisplaySkinButton() {
    SkinsDataBase& skins = ApplicationController::skinsData();
    const int id = _skinId->doBuySkinId;
    const BaseSkin& skin = skins.skin(id);
    const bool isOwned = skin.skinType == SkinType::Opened;
    const bool isSelected = isOwned && id == skins.selectedSkin;
    _name->SetTerm(skin.GetSkinNameTerm());
    _selected->SetActive(isSelected);
    _unselected->SetActive(isOwned && !isSelected);
    // A fade that is under way is left alone. A purchase starts the fade and then redraws the
    // cards, and setting the alpha here would cut it short.
    if (!engine::Tween::IsAnimating(*_lock)) _lock->SetAlpha(isOwned ? 0 : 1);

    _levelBar->node().SetActive(isOwned);
    ShowLevelBar(*_levelBar, kBarSize, skin, skin.level);
    _level->node().SetActive(isOwned);
    // Levels are stored from 0 and shown from 1. This count runs on through the evolve level,
    // unlike GetShowedLevel.
    _level->SetParameter("$", skin.level + 1);

    if (skin.skinType == SkinType::Buy) {
        PriceView::Show(skin.skinCost, _affordable, _unaffordable);
    } else {
        // Both looks are hidden because one may still be visible from before the skin was bought.
        for (const PriceView* price : {&_affordable, &_unaffordable}) price->view->SetActive(false);
    }

    _locationHint->node().SetActive(skin.skinType == SkinType::Stars);
    if (skin.skinType == SkinType::Stars) _locationHint->SetTerm(skins.GetLocationTerm(id));
    UpdateWarningStatus(skin, isSelected);
}

void SkinMenuCard::UpdateWarningStatus(const BaseSkin& skin, bool isSelected) {
    const int id = _skinId->doBuySkinId;
    _newSkin->SetActive(SkinsHintsPrefs::LoadCardHintActive(id, true));
    // Lights up for a stored hint, or when the worn skin's next step can be paid in coins.
    _attention->SetActive(SkinsHintsPrefs::LoadCardHintActive(id) || (isSelected && GetIsHaveZintsToUpgrade(skin)));
}

void SkinMenuCard::FadeOutLock() {
    _lock->Fade(0, kUnlockSeconds).Unscaled();
}

}  // namespace nebrix
