/*
 * Runs the roulette window from button to prize. A spin blocks the menu, is counted, turns the
 * strip and then opens the winner's popup; the claim in that popup broadcasts an event that
 * rewinds the strip and picks the next button. The saved spin count decides which button shows, so
 * it has to be written before the buttons are updated. Reloading the cards uses the same block,
 * and the timer that ends a cycle reaches the menu through a broadcast.
 */
#include "game/economy/roulette/roulette_menu.h"

#include "engine/base/time.h"
#include "game/core/animation/do_animation.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/extensions/scene_extensions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/windows/back_button_controller.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/roulette/bonus_time_to_spin.h"
#include "game/economy/roulette/roulette_strip.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/menus/ui_overlays_controller.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "game/ui/top_bar/top_bar_view.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;

constexpr float kReloadStepSeconds = 1.1f;

void Report(const std::string& event, std::string_view status) {
    BaseAnalyticsController::SendCustom(event, {{"Status", status}});
}

void Celebrate(CardTier tier) {
    const PrefabsContainer& prefabs = App::prefabs();
    // Indexed by tier, so the order must be that of CardTier.
    const std::array confetti{prefabs.confettiBlueExplosion, prefabs.confettiDeepBlueExplosion,
                              prefabs.confettiLightVioletExplosion, prefabs.confettiVioletExplosion};
    ParticleSystemExtension::DestroyObjectOnPlayEnd(
        confetti.at(static_cast<size_t>(tier)).Instantiate(*App::overlayCanvas));

    // Blue and DeepBlue set the score back to 0, LightViolet adds 1 and Violet adds 3.
    if (tier < CardTier::LightViolet) {
        RateUsController::SetRateUsScore(0);
    } else {
        RateUsController::AddRateUsScore(tier == CardTier::Violet ? 3 : 1);
    }
}

class OpenRouletButton final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override { fields.Required("menuContext", _menuContext); }

private:
    void OnClick() override { _menuContext->GetMenu().Show(); }

    engine::Ref<RoulleteMenuContext> _menuContext;
};

}  // namespace

ENGINE_COMPONENT(OpenRouletButton);
ENGINE_COMPONENT(RouletteMenu);
ENGINE_COMPONENT(RoulleteMenuContext);

engine::Signal<>& RouletteMenu::rouletteSpun() {
    // One signal for all menus, made on first use, so listeners can connect before any menu
    // exists.
    static engine::Signal<> signal;
    return signal;
}

void RouletteMenu::Describe(engine::Fields& fields) {
    fields.Required("buttons", _buttons);
    fields.Required("strip", _strip);
    fields.Required("info", _info);
    fields.Required("showAnimation", _showAnimation);
    fields.Optional("bonusTimeToSpin", _bonusTimeToSpin);
    fields.Optional("closeButton", _closeButton);
    fields.Operation("Close", this, &RouletteMenu::Hide);
}

void RouletteMenu::Initialize(BonusTimeToSpin& timer) {
    _bonusTimeToSpin = timer;
}

void RouletteMenu::Hide() {
    // Keeps the window open during a spin or a reload, whose routines still have work to do on it.
    if (_isBlocked) return;
    node().SetActive(false);
    App::topBar->SetStaticState(App::topBar->defaultState(), true);
}

void RouletteMenu::OnEnable() {
    Messenger::AddListener(GameEvents::TimeToBonus, this, &RouletteMenu::Rebuild);
    Messenger::AddListener(GameEvents::FreeBonus, this, &RouletteMenu::UpdateButtons);
    // The strip is filled on every opening, since the card lists may have changed while the menu
    // was closed.
    _strip->Fill();
    UpdateButtons();
    _showAnimation->Play();
}

void RouletteMenu::OnDisable() {
    Messenger::TryRemoveListener(GameEvents::TimeToBonus, this, &RouletteMenu::Rebuild);
    Messenger::TryRemoveListener(GameEvents::FreeBonus, this, &RouletteMenu::UpdateButtons);
}

void RouletteMenu::SetBlocked(bool isBlocked) {
    _isBlocked = isBlocked;
    if (_closeButton) _closeButton->SetActive(!isBlocked);
    if (!isBlocked) return App::backButton().Unmute();
    App::backButton().Mute();
    // Blocking disables every spin button, but unblocking does not enable any. That is left to
    // UpdateButtons, which knows which one is due.
    for (const engine::Ref<BaseSpinButton>& button : _buttons) button->BlockButton();
}

void RouletteMenu::UpdateButtons() {
    // A cycle that ends in mid-spin must not hand out a button; the claim that follows updates them.
    if (_isBlocked) return;
    const auto spins = static_cast<size_t>(RoulettePrefs::LoadSpinCount());
    const bool hasSpin = spins < _buttons.size();
    // With three buttons, counts 0, 1 and 2 show the button of that index. From 3 on, the first
    // one shows but stays blocked until the cycle is reset.
    const engine::Ref<BaseSpinButton> shown = _buttons[hasSpin ? spins : 0];
    for (const engine::Ref<BaseSpinButton>& button : _buttons) button->SetVisible(button == shown);
    if (hasSpin) {
        shown->UnblockButton();
    } else {
        shown->BlockButton();
    }
    _info->SetActive(spins == 0);
    // The gem balance appears only when the button on show is one that costs gems.
    App::topBar->SetStaticState(shown->spinType() == SpinType::Hard ? TopBarState::HardMoney : TopBarState::Nothing,
                                false);
}

void RouletteMenu::Rebuild() {
    // Rewinding comes with every claim, to make the strip ready for the next spin.
    _strip->Rewind();
    UpdateButtons();
}

void RouletteMenu::TrySpin(SpinType type) {
    if (_isBlocked) return;
    if (type == SpinType::Reward) return AskForRewardSpin();
    // Only checks the balance. The gems are taken later, when the prize is claimed.
    if (type == SpinType::Hard && !Money::hardMoney().CheckIsHave(BaseSpinButton::HardSpinPrice())) return;
    StartRoutine(Spin(type));
}

void RouletteMenu::AskForRewardSpin() {
    Report("Spin", "Reward");
    const auto spin = [this] {
        Report("RewardRoulette", "Rewarded");
        StartRoutine(Spin(SpinType::Reward));
    };
    // The player may leave while the ad runs. WhileAlive ties the callback to this menu, so the
    // spin does not start on one that is gone.
    GameADS::TryShowReward(engine::WhileAlive(this, spin), [] { Report("RewardRoulette", "RewardClosed"); });
}

engine::Routine RouletteMenu::Spin(SpinType type) {
    SetBlocked(true);
    rouletteSpun().Emit();
    const int spins = RoulettePrefs::LoadSpinCount();
    // Only the first spin of a cycle stores its time, so later spins do not lengthen the wait.
    if (spins == 0) RoulettePrefs::SaveSpinTime(engine::Clock::Now());
    // Counted before the strip turns: leaving the game in mid-spin does not give the spin back.
    RoulettePrefs::SaveSpinCount(spins + 1);
    if (type != SpinType::Hard) Report("Spin", engine::EnumName(type));
    _info->SetActive(false);

    co_await _strip->Spin();
    // Lifted before the popup opens, because UpdateButtons returns at once while the menu is
    // blocked and the claim would then bring no button back.
    SetBlocked(false);
    Award(_strip->GetWinner(), type);
}

// A spin for gems is paid with the claim of its prize, in the same frame's writes: a game that ends in between has
// lost no gems.
void RouletteMenu::Award(const RouletteCard& winner, SpinType type) {
    BonusPopup* popup = winner.prize().ShowBonusPopup(true);
    popup->DisableCardRotation();
    // Captures the type alone and not the menu, so the callback does not depend on the menu's
    // lifetime.
    popup->AddOnClaimCallback([type] {
        if (type == SpinType::Hard) Money::hardMoney().Spend(BaseSpinButton::HardSpinPrice());
        // Leads to Rebuild, which rewinds the strip and shows the button for the new count.
        Messenger::Broadcast(GameEvents::TimeToBonus);
        if (!platform::Prefs().HasKey(PlayerPrefsController::IsFirstSpined))
            platform::Prefs().SetBool(PlayerPrefsController::IsFirstSpined, true);
    });
    // The count is at least 1 by now, so this starts the countdown in place of the bounce, or
    // resumes it from the stored time of the first spin.
    _bonusTimeToSpin->TryStartTimer();
    if (winner.tier() == CardTier::Violet) AchievementController::OnWinVioletRewardInRoulette();
    AchievementController::OnRouletteSpin();
    Celebrate(winner.tier());
}

engine::Routine RouletteMenu::ReloadBonuses() {
    SetBlocked(true);
    _strip->SlideAway(true);
    co_await engine::RealSeconds(kReloadStepSeconds);
    // New cards are drawn between the two slides, once the first has had its time. The whole
    // exchange takes 2.2 seconds.
    RouletteController::GetBonusInfo();
    _strip->Fill();
    _strip->SlideAway(false);
    co_await engine::RealSeconds(kReloadStepSeconds);
    SetBlocked(false);
    // Must follow the unblocking, or it would return early and leave the buttons disabled.
    UpdateButtons();
}

void RoulleteMenuContext::Describe(engine::Fields& fields) {
    fields.Required("rouletteLink", _rouletteLink);
    fields.Required("bonusTimeToSpin", _bonusTimeToSpin);
}

RouletteMenu& RoulleteMenuContext::GetMenu() {
    UIOverlaysController& overlays = UIOverlaysController::OfScene();
    return _rouletteLink.GetInstance(overlays.node(), [&](RouletteMenu& menu) {
        // Hands over the scene's timer, which Award needs; the menu's own data may leave that
        // field out.
        menu.Initialize(*_bonusTimeToSpin);
        overlays.Add(menu.node());
    });
}

}  // namespace nebrix
