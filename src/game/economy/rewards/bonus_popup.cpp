/*
 * Presents one reward and grants it once, either plainly or multiplied after an advertisement.
 * Init, SetBonus and Show have to run in that order, since Show examines the bonus. Both buttons
 * end in Claim, which grants the reward, plays the effects, tells the listeners and fades the
 * popup out before destroying it. The back button is muted while a popup shows.
 */
#include "game/economy/rewards/bonus_popup.h"

#include "engine/audio/audio_source.h"
#include "engine/data/codecs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/controls/button_effect.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/scenes/camera_link.h"
#include "game/core/state/application_controller.h"
#include "game/core/windows/back_button_controller.h"
#include "game/economy/rewards/bonuses_base.h"
#include "game/economy/rewards/kinds/currency_bonuses.h"
#include "game/hud/task_panel/pre_aftergame_ui_connector.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/services/ads/game_ads.h"
#include "game/ui/top_bar/top_bar_view.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;

constexpr float kFadeSeconds = 0.5f;
constexpr float kCardEffectSeconds = 5;
constexpr CameraSound kCollectSound{.volume = 0.5f, .noRepeatCount = 3};

/// What the popup's two buttons share.
class ClaimButton : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override {
        BaseButtonListener::Describe(fields);
        fields.Required("bonusPopup", _bonusPopup);
        fields.Required("buttonEffect", _buttonEffect);
    }

private:
    virtual void Claim(BonusPopup& popup) = 0;

    // Final, so that both buttons stop their effect the same way and differ only in Claim.
    // Repeated clicks are caught by the popup, not here.
    void OnClick() final {
        _buttonEffect->SetEnabled(false);
        Claim(*_bonusPopup);
    }

    engine::Ref<BonusPopup> _bonusPopup;
    engine::Ref<ButtonEffect> _buttonEffect;
};

}  // namespace

class ClaimBonusButton final : public ClaimButton {
    void Claim(BonusPopup& popup) override { popup.GetBonus(); }
};

class ClaimDoubleBonusButton final : public ClaimButton {
public:
    void Describe(engine::Fields& fields) override {
        // The base class describes the links to the popup and the effect, which OnClick
        // dereferences.
        ClaimButton::Describe(fields);
        fields.Required("multiplierText", _multiplierText);
    }

    void SetMultiplier(float multiplier) {
        for (const auto& label : _multiplierText) label->SetText(engine::Format("x{0}", multiplier));
    }

private:
    void Claim(BonusPopup& popup) override { popup.TryGetDoubleBonus(); }

    std::vector<engine::Ref<engine::Label>> _multiplierText;
};

ENGINE_COMPONENT(ClaimBonusButton);
ENGINE_COMPONENT(ClaimDoubleBonusButton);
ENGINE_COMPONENT(BonusPopup);

void BonusPopup::Describe(engine::Fields& fields) {
    fields.Required("bonusRoot", _bonusRoot);
    fields.Required("cardRotationAnimator", _cardRotationAnimator);
    fields.Required("bonusCollectedSound", _bonusCollectedSound);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("claimBonusButton", _claimBonusButton);
    fields.Required("claimDoubleBonusButton", _claimDoubleBonusButton);
}

void BonusPopup::Init() {
    // The panel may be absent, so OnBonusCollected tests for it before saving.
    _preAfterGameUIConnector = engine::World::Find<PreAftergameUIConnector>();
}

void BonusPopup::SetBonus(BaseBonus& bonus) {
    _bonus = bonus;
}

void BonusPopup::Show(bool withSound) {
    const auto multiplier = BonusAddMultipliersDataContainer::LoadFromResources().TryGetMultiplierForBonus(*_bonus);
    // The double claim needs both a multiplier for this bonus and the consent of
    // IsNeedDoubleButton, which is not asked without a multiplier.
    const bool isOffered = multiplier && IsNeedDoubleButton();
    _claimDoubleBonusButton->node().SetActive(isOffered);
    if (isOffered) _claimDoubleBonusButton->SetMultiplier(*multiplier);

    node().SetActive(true);
    if (withSound) {
        for (engine::AudioSource* source : node().GetAllInChildren<engine::AudioSource>()) {
            // With sound switched off the sources still play, but muted. A player who never
            // touched the setting hears them, as the default is 1.
            source->SetMuted(platform::Prefs().GetInt(PlayerPrefsController::Sounds, 1) != 1);
            source->Play();
        }
    }
    // Undone in OnDisable, once no other popup is live.
    App::backButton().Mute();
    if (App::topBar) App::topBar->TempHide();
}

void BonusPopup::Hide() {
    node().SetActive(false);
}

void BonusPopup::DisableCardRotation() {
    _cardRotationAnimator->Kill(true);
}

void BonusPopup::GetBonus() {
    Claim(&BaseBonus::GetBonus);
}

void BonusPopup::TryGetDoubleBonus() {
    // The popup may be gone by the time the advertisement ends, hence WhileAlive. The second
    // callback hides only this button, so the plain claim stays available.
    GameADS::TryShowReward(engine::WhileAlive(this, [this] { Claim(&BaseBonus::GetMulitipliedBonus); }),
                           engine::WhileAlive(this, [this] { _claimDoubleBonusButton->Hide(); }));
}

void BonusPopup::OnDisable() {
    // The next reward of a pack is already showing when this one has faded.
    const auto popups = engine::World::FindAll<BonusPopup>();
    if (std::ranges::none_of(popups, [this](const BonusPopup* other) { return other != this && other->IsLive(); })) {
        App::backButton().Unmute();
    }
}

bool BonusPopup::IsNeedDoubleButton() const {
    // Asks whether the key exists, whatever its value, so no double claim is offered before it has
    // been written.
    if (!platform::Prefs().HasKey(PlayerPrefsController::IsFirstSpined)) return false;
    const int value = _bonus->GetBonusValue();
    // Money has its own limit, which is exclusive, and HasDoubleBonus is not asked. Other rewards
    // may reach their limit exactly. If both limits were 500, money worth 500 would get no offer,
    // while another reward worth 500 could.
    if (dynamic_cast<const MoneyBonus*>(_bonus.get())) {
        return value < BonusAddMultipliersDataContainer::LoadFromResources().maxSoftValueToGetBonus();
    }
    return value <= BonusesBase::instance().maxDoubleRewardAmount && _bonus->HasDoubleBonus();
}

// The member pointer still dispatches virtually, so the kind of reward decides what is granted.
// The flag is set before the grant, so a claim made from within it does nothing.
void BonusPopup::Claim(void (BaseBonus::*grant)()) {
    // An advertisement may pay out after the plain claim was taken while it loaded.
    if (std::exchange(_isClaimed, true)) return;
    ((*_bonus).*grant)();
    OnBonusCollected();
}

void BonusPopup::OnBonusCollected() {
    PlayCollectEffects();
    // The popup stays on screen during the fade and must not take further clicks.
    _canvasGroup->SetInteractable(false);
    _claimBonusButton->Hide();
    _claimDoubleBonusButton->Hide();
    // An earlier tween on the group would compete with the fade for the same opacity.
    engine::Tween::KillAllOf(*_canvasGroup);
    // Unscaled, so that the popup also goes away while game time stands still.
    _canvasGroup->Fade(0, kFadeSeconds).Unscaled().OnComplete([this] { node().Destroy(); });
    if (App::topBar) App::topBar->SetStaticState(App::topBar->staticState(), false);
    // Listeners run after the grant and while the popup still exists. GiftController stores its
    // gift time here.
    _onClaimBonus.Emit();
    if (const PreAftergameUIConnector* panel = _preAfterGameUIConnector.get()) {
        // The reward may have been claimed over this panel, so its selected map and the tasks of
        // its selected level are saved at once.
        MapsDataLoader::SaveChangedMap(panel->selectedMap);
        MapsDataLoader::SaveChangedLevel(panel->selectedMap, panel->selectedLevel, {.tasks = true});
    }
}

void BonusPopup::PlayCollectEffects() const {
    // In real time, because rewards are also claimed while a match stands still.
    engine::Node& effect = App::prefabs().cardEffect.Instantiate(*App::overlayCanvas);
    // The effect hangs on the overlay canvas and not on the popup, because its 5 seconds outlast
    // the fade of 0.5. The canvas may go sooner, so the removal runs only if the effect is still
    // alive.
    engine::Runner::Later(engine::WhileAlive(&effect, [&effect] { effect.Destroy(); }), kCardEffectSeconds);
    Extentions::DoVibration();
    // Without a main camera the sound is left out, while the card effect and the vibration still
    // happen.
    if (CameraLink* camera = CameraUtility::TryGetMainCamera()) {
        Extentions::PlaySound(&camera->node(), _bonusCollectedSound, kCollectSound);
    }
}

}  // namespace nebrix
