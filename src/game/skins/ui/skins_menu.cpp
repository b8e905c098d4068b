/*
 * Runs the skins screen: it keeps a selection, turns button presses into purchases and upgrades,
 * and redraws itself from the skin catalogue. Show copies the worn skin's id into the selection,
 * draws the cards, then scrolls to and animates them. Selecting, buying and upgrading change the
 * state first and then call UpdateVisual, which is also bound to price events and shop purchases.
 * Upgrades pass through UpgradeSkin, either straight from the upgrade button or after the evolve
 * popup is confirmed. Cards are created once and reused, and ViewOrder matches them to skins at
 * each redraw.
 */
#include "game/skins/ui/skins_menu.h"

#include <fmt/format.h>

#include "engine/data/codecs.h"
#include "engine/tween/motions.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/animation/do_animation.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/economy/currencies/money.h"
#include "game/services/shop/iap_context.h"
#include "game/services/shop/products/buy_handlers.h"
#include "game/skins/skins_data_base.h"
#include "game/skins/ui/skin_ability_ui.h"
#include "game/skins/ui/skin_buttons.h"
#include "game/skins/ui/skin_card.h"
#include "game/skins/ui/skin_evolve_popup.h"
#include "game/skins/ui/skin_preview.h"
#include "game/skins/ui/skin_stat.h"
#include "game/skins/ui/skin_upgrade.h"
#include "game/skins/ui/skins_button_hint_controller.h"
#include "game/ui/badges/new_item_badges.h"

namespace nebrix {
namespace {

using App = ApplicationController;

constexpr float kCardGrowSeconds = 0.25f;
constexpr float kCardDelaySeconds = 0.12f;

/// The next level is the first with the ability.
bool IsAtEvolveStep(const BaseSkin& skin) {
    // With an evolve level id of 3, level 2 is the step; ids 0 and 1 both give level 0. The first
    // test keeps the last level out, because the popup reads the entry at level + 1.
    return !skin.IsMaxLevel() && skin.level == std::max(skin.GetEvolveLevelId() - 1, 0);
}

SkillType GetSkillType(const BaseSkin& skin) {
    if (skin.name == "Kestrow") return SkillType::Magnet;
    return skin.name == "Frost" ? SkillType::Freezing : SkillType::None;
}

// A name without a case of its own leads to VIPPack, so a skin with another product needs a line
// here.
IAPItemType ShopItemOf(const BaseSkin& skin) {
    if (skin.name == "Fire") return IAPItemType::FireSkinPack;
    if (skin.name == "Thunder") return IAPItemType::NightStormSkinPack;
    return skin.name == "Kestrow" ? IAPItemType::TornadoSkinPack : IAPItemType::VIPPack;
}

void OpenIAPOnSkin(int skinId) {
    if (IAPContext* shop = IAPContext::TryGet()) shop->ShowOnItem(ShopItemOf(App::skinsData().skin(skinId)));
}

}  // namespace

/// Says what opens a locked skin.
class SkinUnlockHint final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("text", _text); }

    void SetSkin(const BaseSkin& skin) {
        node().SetActive(SkinCard::HasUnlockHint(skin));
        _text->SetParameter("$", SkinCard::MissingStars(skin));
        _text->SetTerm(skin.unlockHintTerm.name);
    }

private:
    engine::Ref<engine::Label> _text;
};

ENGINE_COMPONENT(SkinUnlockHint);
ENGINE_COMPONENT(SkinsMenu);

void SkinsMenuAnimations::Describe(engine::Fields& fields) {
    fields.Required("openAnimation", openAnimation);
    fields.Required("statsAnimation", statsAnimation);
    fields.Required("buttonsAnimation", buttonsAnimation);
}

std::vector<int> SkinsMenu::ViewOrder() {
    const AdditionalSettingsContainer& settings = App::settingsContainer();
    if (settings.isLocalSkinsOrder) return settings.skinsViewOrder;

    const std::string text = RSPrefs::GetString(RemoteKeysContainer::skinsViewOrder);
    if (text.empty()) return settings.skinsViewOrder;
    const std::vector<std::string> ids = engine::Split(text, '_');
    const int count = static_cast<int>(App::skinsData().data.size());
    // Checked before the ids are parsed, because the result of ParseInt is dereferenced below
    // without a test. A list such as "0_2" for 3 skins fails at the latest at the length test;
    // "2_0_1" gives 2, 0, 1.
    std::optional<std::string> problem = RSController::FindOrderProblem(ids, count, "skin");
    if (!problem && std::ssize(ids) != count) problem = fmt::format("lists {} of the {} skins", ids.size(), count);
    if (problem) {
        RSController::WarnOfValue(RemoteKeysContainer::skinsViewOrder, text, *problem, "the skins' own order");
        return settings.skinsViewOrder;
    }
    std::vector<int> order;
    for (const std::string& id : ids) order.push_back(*engine::ParseInt(id));
    return order;
}

void SkinsMenu::Describe(engine::Fields& fields) {
    fields.Required("evolvePopup", _evolvePopup);
    fields.Required("animations", _animations);
    fields.Required("skinUpgradeButton", _skinUpgradeButton);
    fields.Required("skinBuyButton", _skinBuyButton);
    fields.Required("skinEvolveButton", _skinEvolveButton);
    fields.Required("skinIAPButton", _skinIAPButton);
    fields.Required("skinUnlockHint", _skinUnlockHint);
    fields.Required("skinPreview", _skinPreview);
    fields.Required("abilityUI", _abilityUI);
    fields.Required("speedStat", _speedStat);
    fields.Required("sizeStat", _sizeStat);
    fields.Required("timeStat", _timeStat);
    fields.Required("rewardStat", _rewardStat);
    fields.Required("scrollView", _scrollView);
    fields.Required("card", _card);
    fields.Optional("animationStartScale", _animationStartScale).Range(0);
    fields.Optional("animationEndScale", _animationEndScale).Range(0);
    fields.Operation("Hide", this, &SkinsMenu::Hide);
    fields.Operation("OpenIAPToSkin", this, &SkinsMenu::OpenIAPToSkin);
}

void SkinsMenu::OnCreate() {
    _skinUpgradeButton->Init([this] { UpgradeSkin(); });
    _skinBuyButton->Init([this] { BuySkin(); });
    // This button only opens the popup; confirming there performs the same upgrade as the plain
    // button.
    _skinEvolveButton->Init([this] { ShowEvolvePopup(); });
    _evolvePopup->Init([this] { UpgradeSkin(); });
}

void SkinsMenu::OnStart() {
    // Bound until the menu is destroyed and not only while it is open, hence the test at the top
    // of UpdateVisual.
    Messenger::AddListener(GameEvents::UpdatePrice, this, &SkinsMenu::UpdateVisual);
    BuySkinHandler::onPurchase.Connect(this, [this](int) { UpdateVisual(); });
}

void SkinsMenu::OnDestroy() {
    Messenger::TryRemoveListener(GameEvents::UpdatePrice, this, &SkinsMenu::UpdateVisual);
}

BaseSkin& SkinsMenu::selectedSkin() const {
    return App::skinsData().skin(_selectedSkinId);
}

void SkinsMenu::Show(std::function<void()> closeAction) {
    _closeAction = std::move(closeAction);
    node().SetAsLastSibling();
    // Has to precede UpdateVisual, which does nothing on an inactive node and so would make no
    // cards for the search below.
    node().SetActive(true);
    SkinsButtonHintController::OnSkinsMenuOpened();
    _selectedSkinId = App::skinsData().selectedSkin;
    UpdateVisual();
    // The cards, made and named now, wear their own ribbons, also of a skin gained since the last look.
    CheckNewItems::SelectMenuState(1);

    const auto isSelected = [this](const auto& card) { return card->skinId() == _selectedSkinId; };
    // The worn skin has to be in ViewOrder: otherwise the index equals the number of cards, which
    // at() in ScrollTo rejects with an exception.
    const int index = static_cast<int>(std::ranges::find_if(_skinCards, isSelected) - _skinCards.begin());
    StartRoutine(ScrollTo(index));
    AnimateCards(index);
    _animations.openAnimation->Play();
    _animations.statsAnimation->Play();
    _animations.buttonsAnimation->Play();
}

void SkinsMenu::Hide() {
    // Emptied before the call, so the action runs once even if it leads back into Hide.
    if (const auto closeAction = std::exchange(_closeAction, {})) closeAction();
    // An upgrade that the player has just passed over is not advertised again.
    SkinsHintsPrefs::SaveLvlUpSkinActive(!App::skinsData().currentSkin().IsHaveMoneyForUpgrade());
    // If the upgrade was too dear, its flag is now set, and the mark appears once UpdateWarning
    // runs with enough money and no new skin to announce.
    SkinsButtonHintController::UpdateRegistered();
    node().SetActive(false);
    CheckNewItems::SelectMenuState(0);
}

engine::Routine SkinsMenu::ScrollTo(int cardIndex) {
    // Cards made by this Show get a frame to be laid out before the view is centred on one.
    co_await engine::NextFrame();
    _scrollView->CenterOn(_skinCards.at(cardIndex)->node());
}

void SkinsMenu::AnimateCards(int selectedIndex) {
    for (int index = 0; index < std::ssize(_skinCards); ++index) {
        engine::Node& card = _skinCards[index]->node();
        // A tween left from an earlier opening would go on changing the same scale.
        engine::Tween::KillAllOf(card);
        card.SetLocalScale(engine::Vec3(_animationStartScale));
        // The wave starts at the selected card: it has no delay, its neighbours wait 0.12 s and
        // the next ones 0.24 s, so each starts before the one ahead has finished its 0.25 s.
        // Unscaled time keeps it running whatever the time scale.
        engine::ScaleTo(card, _animationEndScale, kCardGrowSeconds)
            .Ease(engine::Ease::OutBack)
            .Delay(static_cast<float>(std::abs(index - selectedIndex)) * kCardDelaySeconds)
            .Unscaled();
    }
}

void SkinsMenu::SelectSkin(int skinId) {
    _selectedSkinId = skinId;
    AudioSystem::Play(AudioSystem::ui().selectBooster);
    if (selectedSkin().skinType == SkinType::Opened) {
        App::skinsData().selectedSkin = skinId;
        App::skinsData().SaveData();
    }
    UpdateVisual();
}

void SkinsMenu::BuySkin() {
    App::skinsData().OpenSkin(_selectedSkinId);
    Money::softMoney().Spend(selectedSkin().skinCost);
    // Drawn after both steps, so that the buttons and cards reflect the new ownership and balance.
    UpdateVisual();
    AudioSystem::Play(AudioSystem::ui().buyLocation);
}

void SkinsMenu::UpgradeSkin() {
    const BaseSkin& skin = selectedSkin();
    // Nothing is spent or changed unless the skin is owned and affordable, whichever button led
    // here.
    if (skin.skinType != SkinType::Opened || !skin.IsHaveMoneyForUpgrade()) return;
    // A skin that was just bought in the shop is shown, but not yet worn.
    App::skinsData().selectedSkin = _selectedSkinId;

    // The price of leaving a level is stored with that level, so it is read before UpgradeWornSkin
    // moves on. The two tests are independent: a price type with both flags takes both currencies.
    const SkinLevel& step = skin.currentLevel();
    if (HasFlag(step.priceType, PriceType::Hard)) Money::hardMoney().Spend(step.hardToNextLevel);
    if (HasFlag(step.priceType, PriceType::Zints)) Money::softMoney().Spend(step.zintsToNextLevel);
    AudioSystem::Play(AudioSystem::ui().buyLocation);
    SkinsHintsPrefs::SaveLvlUpSkinActive(true);
    UpgradeWornSkin();
    // The effect hangs beside the model under the stage's parent node, so it survives the model
    // swap that UpdateVisual brings about next.
    _skinPreview->stage().PlayUpgradeEffect();
    UpdateVisual();
}

void SkinsMenu::ShowEvolvePopup() {
    // The evolve button is shown only below the last level, which SetSkin relies on.
    _evolvePopup->SetSkin(selectedSkin());
    _evolvePopup->Show();
}

void SkinsMenu::OpenIAPToSkin() {
    OpenIAPOnSkin(_selectedSkinId);
}

void SkinsMenu::UpdateVisual() {
    // Prices change behind a closed menu too, and a redraw would mark its skin as seen.
    if (!node().activeSelf()) return;
    // Comes before UpdateCards: it clears the card hint of an owned selection, and the cards
    // refresh their warnings afterwards.
    UpdatePreview();
    UpdateActions();
    UpdateCards();
    UpdateStats();
    _abilityUI->SetSkin(selectedSkin());
}

void SkinsMenu::UpdatePreview() {
    _skinPreview->SetSkin(selectedSkin(), _selectedSkinId);
    _skinPreview->SetVIPStatus(IAPContext::GetVIPSkinID() == _selectedSkinId);
    if (selectedSkin().skinType == SkinType::Opened) SkinsHintsPrefs::SaveCardHintActive(_selectedSkinId, false);
}

void SkinsMenu::UpdateActions() {
    const BaseSkin& skin = selectedSkin();
    const bool isOwned = skin.skinType == SkinType::Opened;
    // An owned skin gets either the evolve or the upgrade button, at its last level the latter. A
    // skin of type Buy gets the buy button, and other types get none of the three.
    isOwned&& IsAtEvolveStep(skin) ? _skinEvolveButton->Show() : _skinEvolveButton->Hide();
    isOwned && !IsAtEvolveStep(skin) ? _skinUpgradeButton->Show() : _skinUpgradeButton->Hide();
    skin.skinType == SkinType::Buy ? _skinBuyButton->Show() : _skinBuyButton->Hide();
    _skinIAPButton->SetActive(SkinCard::IsOnSale(skin));
    _skinUpgradeButton->SetSkinLevel(skin);
    _skinBuyButton->SetPrice(skin.skinCost);
    _skinUnlockHint->SetSkin(skin);
}

void SkinsMenu::UpdateCards() {
    const std::vector<int> order = ViewOrder();
    while (_skinCards.size() < order.size()) {
        SkinCard& card = _card.Instantiate(_scrollView->content().node());
        // Connected at creation only; doing this at each redraw would make one tap select several
        // times.
        card.onSelect.Connect(this, &SkinsMenu::SelectSkin);
        card.onShop.Connect(this, OpenIAPOnSkin);
        _skinCards.emplace_back(card);
    }
    for (size_t index = 0; index < order.size(); ++index) {
        const int skinId = order[index];
        const BaseSkin& skin = App::skinsData().skin(skinId);
        SkinCard& card = *_skinCards[index];
        // A changed order can give a card another skin, so what depends on the id is set anew each
        // time.
        card.SetSkin(skin, skinId, skinId == _selectedSkinId);
        card.SetVIPStatus(skinId == IAPContext::GetVIPSkinID());
        card.SetSkill(GetSkillType(skin));
        card.UpdateWarningStatus();
    }
}

void SkinsMenu::UpdateStats() {
    const BaseSkin& skin = selectedSkin();
    const SkinLevel& now = skin.currentLevel();
    // At the last level and at the evolve step next equals now, so each delta is 0 and no gain is
    // printed.
    const SkinLevel& next = skin.IsMaxLevel() || IsAtEvolveStep(skin) ? now : skin.levelData.at(skin.level + 1);
    // An owned skin that goes from 5 to 5.5 reads "5 (+0.5)". Other skins show their first and
    // last levels, as in "5 (max 9)", which is why the last value is passed whole and not as a
    // difference.
    const auto show = [&](SkinStat& line, float SkinStats::*stat) {
        if (skin.skinType == SkinType::Opened) {
            line.SetNumbers(now.*stat, next.*stat - now.*stat, true);
        } else {
            line.SetNumbers(skin.levelData.front().*stat, skin.levelData.back().*stat, false, true);
        }
    };
    show(*_speedStat, &SkinStats::speed);
    show(*_sizeStat, &SkinStats::size);
    show(*_timeStat, &SkinStats::time);
    show(*_rewardStat, &SkinStats::reward);
}

}  // namespace nebrix
