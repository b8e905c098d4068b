// The older skins screen. Nothing opens it; it works in any scene that holds screens/legacy_skins.

#include "engine/base/log.h"
#include "engine/data/codecs.h"
#include "engine/render/camera.h"
#include "engine/tween/motions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/skins/legacy/skin_menu_card.h"
#include "game/skins/skins_data_base.h"
#include "game/skins/ui/skin_preview.h"
#include "game/skins/ui/skin_upgrade.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

// Must lie outside the skin ids, which run from 0 to skinsCount() - 1. The catalogue can therefore
// hold 999 skins before an id is taken for this mark.
constexpr int kNoPreview = 999;
constexpr engine::Vec2 kBarSize{560, 30.4f};

SkinsDataBase& Skins() {
    return ApplicationController::skinsData();
}

/// What the screen may offer for the shown skin; one of them at a time.
struct Offers {
    PriceView upgrade, cannotUpgrade, buy, cannotBuy;
    engine::Ref<engine::Label> hint;
    engine::Ref<engine::Node> maxLevel, kestrowShop, frostShop;

    void Describe(engine::Fields& fields) {
        fields.Required("upgrade", upgrade);
        fields.Required("cannotUpgrade", cannotUpgrade);
        fields.Required("buy", buy);
        fields.Required("cannotBuy", cannotBuy);
        fields.Required("hint", hint);
        fields.Required("maxLevel", maxLevel);
        fields.Required("kestrowShop", kestrowShop);
        fields.Required("frostShop", frostShop);
    }

    // Called before an offer is chosen, so a kind of skin that shows nothing leaves the whole
    // group hidden.
    void HideAll() const {
        for (const PriceView* price : {&upgrade, &cannotUpgrade, &buy, &cannotBuy}) price->view->SetActive(false);
        hint->node().SetActive(false);
        for (const auto& view : {maxLevel, kestrowShop, frostShop}) view->SetActive(false);
    }

    void ShowHint(std::string_view term) const {
        hint->node().SetActive(true);
        hint->SetTerm(term);
    }
};

// Joins the list of cards, the large preview and the purchase buttons. A press on a card comes
// back through its signals with the skin id; showing an owned skin also selects it, while one not
// yet owned is merely previewed and remembered for the buy button. Purchases and upgrades change
// the catalogue first and then redraw the preview, the offers and the cards from it. Upgrades
// apply to the worn skin, not to the previewed one.
class SkinUIController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("stage", _stageTemplate);
        fields.Required("picture", _picture);
        fields.Required("card", _card);
        fields.Required("buttonsParent", _buttonsParent);
        fields.Required("buyButton", _buyButton);
        fields.Required("previewName", _previewName);
        fields.Required("levelParam", _levelParam);
        fields.Required("levelSlider", _levelSlider);
        fields.Required("normalBar", _normalBar);
        fields.Required("completedBar", _completedBar);
        fields.Required("speed", _speed);
        fields.Required("size", _size);
        fields.Required("reward", _reward);
        fields.Required("time", _time);
        fields.Required("rewardButtonObject", _rewardButtonObject);
        fields.Required("kestrowEffect", _kestrowEffect);
        fields.Required("frostEffect", _frostEffect);
        fields.Operation("BuyNextLevel", this, &SkinUIController::BuyNextLevel);
        fields.Operation("BuyNextLevelHard", this, &SkinUIController::BuyNextLevelHard);
        fields.Operation("DoUpSkinLevel", this, &SkinUIController::DoUpSkinLevel);
        fields.Operation("SendPreviewBuyData", this, &SkinUIController::SendPreviewBuyData);
        fields.Operation("SetScrollToSkin", this, &SkinUIController::SetScrollToSkin);
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Takes no argument so that it can serve as the price listener. It returns the screen to the
    // worn skin and so drops a preview.
    void DisplaySelected() { DisplaySkinPreview(Skins().selectedSkin); }
    void DisplaySkinPreview(int skinId);
    void DisplayLevel(int skinId);
    void DisplayOffers(int skinId);
    void DisplaySkinList(bool withAnimation);
    void SetScrollToSkin(int skinId);

    void DoBuySkin(int skinId);
    void SendPreviewBuyData();
    void BuyNextLevel();
    void BuyNextLevelHard();
    void DoUpSkinLevel();
    void DoRewardedSkin();
    void NoRewardSkin();
    void UpgradeSkin(bool withSound);

    engine::Template<SkinPreviewStage> _stageTemplate;
    engine::Ref<SkinPreviewStage> _stage;
    engine::Ref<engine::Image> _picture;
    engine::Template<SkinMenuCard> _card;
    engine::Ref<engine::RectTransform> _buttonsParent;
    Offers _buyButton;
    engine::Ref<engine::Label> _previewName, _levelParam;
    engine::Ref<engine::Image> _levelSlider;
    engine::Sprite _normalBar, _completedBar;
    engine::Ref<engine::Label> _speed, _size, _reward, _time;
    engine::Ref<engine::Node> _rewardButtonObject, _kestrowEffect, _frostEffect;
    // Filled in id order, so a skin's id is also its index here.
    std::vector<engine::Ref<SkinMenuCard>> _skinMenuCards;
    /// The shown skin, unless the player owns it.
    int _previewSkin = kNoPreview;
};

ENGINE_COMPONENT(SkinUIController);

void SkinUIController::OnCreate() {
    _stage = _stageTemplate.Instantiate();
    // The picture shows what the stage's own camera renders. The stage is created without a parent
    // here, so this component switches it on and off and destroys it itself.
    _picture->SetSprite(engine::Sprite(_stage->camera().texture()));
    for (int skinId = 0; skinId < Skins().skinsCount(); ++skinId) {
        SkinMenuCard& card = _card.Instantiate(_buttonsParent->node());
        card.node().SetName(Skins().skin(skinId).name);
        // The id has to be in place before the card is first drawn, since the card finds its skin
        // through it.
        card.skinId().doBuySkinId = skinId;
        card.skinId().onShow.Connect(this, &SkinUIController::DisplaySkinPreview);
        card.skinId().onBuy.Connect(this, &SkinUIController::DoBuySkin);
        _skinMenuCards.emplace_back(card);
    }
}

void SkinUIController::OnEnable() {
    _stage->node().SetActive(true);
    DisplaySelected();
    // DisplaySelected has already redrawn the cards without motion; this second pass adds the
    // entrance animation.
    DisplaySkinList(true);
}

void SkinUIController::OnStart() {
    // The listeners are removed in OnDestroy, not in OnDisable, so hiding the screen does not
    // unsubscribe it.
    Messenger::AddListener(GameEvents::UpdatePrice, this, &SkinUIController::DisplaySelected);
    Messenger::AddListener(GameEvents::UpdateSkinsStatus, this, &SkinUIController::DisplaySkinList);
}

void SkinUIController::OnDisable() {
    if (_stage) _stage->node().SetActive(false);
}

void SkinUIController::OnDestroy() {
    Messenger::TryRemoveListener(GameEvents::UpdatePrice, this, &SkinUIController::DisplaySelected);
    Messenger::TryRemoveListener(GameEvents::UpdateSkinsStatus, this, &SkinUIController::DisplaySkinList);
    if (_stage) _stage->node().Destroy();
}

// Showing a skin is not a neutral act. An owned one becomes the selected skin, is written to the
// preferences and loses its card hint. For one not owned, the selection stays and the id is kept
// in `_previewSkin`. `currentSkin` takes the name in both cases.
void SkinUIController::DisplaySkinPreview(int skinId) {
    const BaseSkin& skin = Skins().skin(skinId);
    ApplicationController::currentSkin = skin.name;
    _previewSkin = skin.skinType == SkinType::Opened ? kNoPreview : skinId;
    if (_previewSkin == kNoPreview) {
        Skins().selectedSkin = skinId;
        platform::Prefs().SetString(PlayerPrefsController::CurrentSkin, skin.name);
        SkinsHintsPrefs::SaveCardHintActive(skinId, false);
    }
    _previewName->SetTerm(skin.GetSkinNameTerm());
    _kestrowEffect->SetActive(skin.name == "Kestrow");
    _frostEffect->SetActive(skin.name == "Frost");
    DisplayLevel(skinId);
    DisplayOffers(skinId);
    // Comes after the selection has changed, so that the selected mark moves to the right card.
    DisplaySkinList(false);
}

void SkinUIController::DisplayLevel(int skinId) {
    const BaseSkin& skin = Skins().skin(skinId);
    // Skins that unlock by stars, and Lava while it is closed, are shown as they will be at their
    // last level. The others appear at the level they have now.
    const bool showsLast =
        skin.skinType == SkinType::Stars || (skin.skinType == SkinType::Closed && skin.name == "Lava");
    const int level = showsLast ? skin.maxLevel() : skin.level;
    const SkinLevel& shown = skin.levelData.at(level);
    _stage->ShowModel(skinId, shown, false);
    _levelParam->SetParameter("$", level + 1);
    _levelSlider->SetSprite(level == skin.maxLevel() ? _completedBar : _normalBar);
    SkinMenuCard::ShowLevelBar(_levelSlider->rect(), kBarSize, skin, level);

    // Guards the look at `level + 1` below. An owned skin is shown at its own level, and below the
    // last one a next entry exists.
    const bool canGrow = skin.skinType == SkinType::Opened && !skin.IsMaxLevel();
    const auto show = [&](engine::Label& label, std::string_view term, float SkinStats::*stat) {
        label.SetParameter("$", shown.*stat);
        if (canGrow) {
            // Both values are scaled to tenths before subtracting and then rounded, so going from
            // 1.3 to 1.7 shows a gain of 0.4 without floating-point residue.
            const float gain = skin.levelData.at(level + 1).*stat * 10 - shown.*stat * 10;
            label.SetParameter("%", static_cast<float>(engine::RoundHalfEven(gain)) / 10);
        }
        // The gain parameter is set only while the skin can grow. Otherwise the text switches to
        // another term, such as "UI/SpeedFinal".
        label.SetTerm(canGrow ? std::string(term) : engine::Format("{0}Final", term));
    };
    show(*_speed, "UI/Speed", &SkinStats::speed);
    show(*_size, "UI/Size", &SkinStats::size);
    show(*_reward, "UI/Reward", &SkinStats::reward);
    show(*_time, "UI/Time", &SkinStats::time);
}

void SkinUIController::DisplayOffers(int skinId) {
    const BaseSkin& skin = Skins().skin(skinId);
    const Offers& offers = _buyButton;
    offers.HideAll();
    // The rewarded upgrade is offered only for an owned skin that is still at its first level and
    // has a next one.
    _rewardButtonObject->SetActive(skin.skinType == SkinType::Opened && skin.level == 0 && !skin.IsMaxLevel());
    switch (skin.skinType) {
        case SkinType::Opened:
            if (skin.IsMaxLevel()) return offers.maxLevel->SetActive(true);
            // This price is in coins; the hard price of the step is not shown here.
            return PriceView::Show(skin.currentLevel().zintsToNextLevel, offers.upgrade, offers.cannotUpgrade);
        case SkinType::Buy: return PriceView::Show(skin.skinCost, offers.buy, offers.cannotBuy);
        case SkinType::Stars:
            // Frost is sent to its shop view even when it is of the Stars type, instead of naming
            // a location.
            if (skin.name == "Frost") return offers.frostShop->SetActive(true);
            return offers.ShowHint(Skins().GetLocationTerm(skinId));
        case SkinType::Iap:
            // At most one of the two names matches, so an Iap skin with another name shows no
            // offer.
            offers.kestrowShop->SetActive(skin.name == "Kestrow");
            return offers.frostShop->SetActive(skin.name == "Frost");
        case SkinType::Closed:
            if (skin.name == "Lava") offers.ShowHint("Skins/LavaDescription");
    }
}

void SkinUIController::DisplaySkinList(bool withAnimation) {
    float delay = 0.1f;
    // The cards shake one after another, starting at 0.1, 0.15, 0.2 seconds and so on. Their
    // content is refreshed at once, with or without the animation.
    for (const auto& card : _skinMenuCards) {
        card->DisplaySkinButton();
        if (!withAnimation) continue;
        // Finishing the earlier tweens first keeps a new shake from starting at a half-changed
        // scale when the screen is reopened quickly.
        engine::Tween::CompleteAllOf(card->node());
        engine::ShakeScale(card->node(), {0.1f, 0.1f, 0}, 0.3f).Delay(delay).Ease(engine::Ease::OutBack).Unscaled();
        delay += 0.05f;
    }
}

void SkinUIController::SetScrollToSkin(int skinId) {
    const auto placeOf = [this](int id) { return _skinMenuCards.at(id)->rect().anchoredPosition(); };
    // Moves the parent by the distance between the two cards. With card 0 at x 100 and the target
    // at 700, the parent goes to -600, which puts the target where card 0 sits when the parent is
    // at zero.
    _buttonsParent->SetAnchoredPosition(placeOf(0) - placeOf(skinId));
    // Goes through the normal preview, so scrolling to an owned skin also selects it.
    DisplaySkinPreview(skinId);
}

void SkinUIController::DoBuySkin(int skinId) {
    const int cost = Skins().skin(skinId).skinCost;
    if (!Money::softMoney().IsHave(cost)) return engine::Log::Warning("Not money to skin");
    Money::softMoney().Spend(cost);
    // The fade must start before the cards are redrawn below, because DisplaySkinButton spares the
    // lock only while it is animating.
    _skinMenuCards.at(skinId)->FadeOutLock();
    Skins().OpenSkin(skinId);
    // With the skin now opened, this selects it and clears the preview mark. The id is passed by
    // value, so resetting `_previewSkin` does not disturb a purchase that came from there.
    DisplaySkinPreview(skinId);
    AudioSystem::Play(AudioSystem::ui().buyLocation);
}

void SkinUIController::SendPreviewBuyData() {
    // Does nothing while an owned skin is shown, as there is no preview to buy.
    if (_previewSkin != kNoPreview) DoBuySkin(_previewSkin);
}

void SkinUIController::BuyNextLevel() {
    // Also refuses at the last level, where no next step exists.
    if (!SkinMenuCard::GetIsHaveZintsToUpgrade(Skins().currentSkin())) return;
    // Paid before UpgradeSkin, since after the upgrade currentLevel() would give the price of the
    // following step.
    Money::softMoney().Spend(Skins().currentSkin().currentLevel().zintsToNextLevel);
    UpgradeSkin(true);
}

void SkinUIController::BuyNextLevelHard() {
    // Copied out first, so that the amount checked and the amount spent are the same.
    const int price = Skins().currentSkin().currentLevel().hardToNextLevel;
    if (!Money::hardMoney().CheckIsHave(price)) return;
    Money::hardMoney().Spend(price);
    UpgradeSkin(true);
}

void SkinUIController::DoUpSkinLevel() {
    // The answer may come after this screen is gone, so both callbacks are tied to its lifetime.
    // The level rises in the rewarded callback, not in this method.
    GameADS::TryShowReward(engine::WhileAlive(this, [this] { DoRewardedSkin(); }),
                           engine::WhileAlive(this, [this] { NoRewardSkin(); }));
    DisplaySkinList(false);
}

void SkinUIController::DoRewardedSkin() {
    BaseAnalyticsController::SendCustom("RewardSkin", {{"Status", "Rewarded"}});
    platform::Prefs().SetBool("RewardBuySkinEnable", false);
    platform::Prefs().SetBool("FirstSkinReward", true);
    // No price is charged on this path, and the upgrade goes without the purchase sound.
    UpgradeSkin(false);
}

void SkinUIController::NoRewardSkin() {
    BaseAnalyticsController::SendCustom("RewardSkin", {{"Status", "NoRewarded"}});
    // The level stays as it was; the worn skin is drawn again and the catalogue is saved.
    DisplaySelected();
    Skins().SaveData();
}

// The common end of the paid and rewarded upgrades, which expects its callers to have settled the
// price. The preview is redrawn between the upgrade and the effect, so that the effect plays on
// the model of the new level.
void SkinUIController::UpgradeSkin(bool withSound) {
    if (withSound) AudioSystem::Play(AudioSystem::ui().buyLocation);
    UpgradeWornSkin();
    DisplaySelected();
    _stage->PlayUpgradeEffect();
}

}  // namespace
}  // namespace nebrix
