/*
 * Fills the booster bar at the start of a match, offers super boosters during it and clears up at
 * its end. `_activeBoosters` owns the boosters made here, whether or not they are in effect, while
 * buttons and callbacks hold Refs that may turn empty. StartActor opens the match and lets the
 * mode set up its boosters, EndMatch closes it, and ResetActor also empties both sides of the bar.
 * A dependent super booster reaches back through two callbacks to block and release the ordinary
 * button of a given type.
 */
#include "game/boosters/bar/create_boosters.h"

#include "engine/host/screen.h"
#include "game/boosters/bar/activate_booster_button.h"
#include "game/boosters/bar/boosters_handler.h"
#include "game/boosters/boosters_base.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/offers/activate_super_booster_button.h"
#include "game/boosters/offers/super_booster_popup.h"
#include "game/boosters/offers/super_boosters_handler.h"
#include "game/boosters/types/enemy_radar_booster.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/controls/no_reward_ads.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/story_mode_parameters.h"
#include "game/services/ads/game_ads.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;
using State = ActivateBoosterButton::State;

bool IsNeedSuperBooster(size_t orderLength) {
    if (Match::isShowingSuperBooster || orderLength == 0 || !Extentions::IsLoadedFirstAds()) return false;
    const BaseGameModeParameters* mode = App::gameController->modeParameters;
    if (dynamic_cast<const UnlimitedGameModeParameters*>(mode) || dynamic_cast<const PvPUnlimitedModeParameters*>(mode))
        return true;
    const auto* timed = dynamic_cast<const IHaveRoundTime*>(mode);
    const float length = timed ? static_cast<float>(timed->getRoundTime()) : 0;
    // With a length of 100 and a share of 0.3, this holds once roundTime is 70 or less. A mode
    // without a round time has length 0, and passes only while roundTime is not above 0.
    return length - Match::roundTime >= length * App::settingsContainer().superBoostersFirstShowPercent;
}

bool HasSkinRoomToGrow() {
    const BaseSkin& skin = App::skinsData().currentSkin();
    // Level 1 of 3 passes; level 2 of 5 does not.
    return skin.level <= 1 && skin.levelCount() >= 3;
}

}  // namespace

ENGINE_COMPONENT(CreateBoosters);

void CreateBoosters::Describe(engine::Fields& fields) {
    fields.Required("left", _left);
    fields.Required("right", _right);
}

void CreateBoosters::AwakeActor() {
    Messenger::AddListener(GameEvents::Winner, this, &CreateBoosters::EndMatch);
    Messenger::AddListener(GameEvents::GameOver, this, &CreateBoosters::EndMatch);
}

void CreateBoosters::StartActor() {
    _superBoostersShowedCount = 0;
    _isRunning = true;
    // Set before the mode runs, so that code reached from its InitBoosters can already find this
    // component.
    Match::createBoostersComponent = this;
    CurrentMode()->InitBoosters();
}

void CreateBoosters::ResetActor() {
    EndMatch();
    // EndMatch only forgets the bar's buttons. Their nodes stay on screen until they are destroyed
    // here.
    _left->DestroyChildren();
    _right->DestroyChildren();
}

void CreateBoosters::InitBoosters() {
    for (const BoosterType type : BoostersController::chosenBoostersList()) {
        // A type gets a button only if the player owns at least one, and only if it is an action
        // booster.
        if (BoostersController::GetBoostersCount(type) <= 0) continue;
        if (type == BoosterType::Autoplay && App::isAutoPlayGame) continue;
        if (std::ranges::count(BoostersController::actionBoostersTypes(), type) > 0) AddButton(type);
    }
    if (App::isAutoPlayGame) StartRoutine(RunAutoPlay());
}

void CreateBoosters::SetBoostersPosition() {
    engine::Node& side = container();
    // Empties the side that the preference does not name into the one it does. A second call finds
    // nothing left to move.
    for (engine::Node* button : (&side == _left.get() ? _right : _left)->children()) {
        button->SetParent(side, engine::Keep::LocalPose);
    }
}

engine::Node& CreateBoosters::container() const {
    return platform::Prefs().GetBool(PlayerPrefsController::IsBoostersRight) ? *_right : *_left;
}

void CreateBoosters::SetRadarMultiplier(int multiplier) {
    for (const auto& booster : _activeBoosters) {
        if (auto* radar = dynamic_cast<EnemyRadarBooster*>(booster.get())) radar->SetRadiusMultiplier(multiplier);
    }
}

void CreateBoosters::AddButton(BoosterType type) {
    auto& button =
        BoostersBase::LoadFromResources().boosterButton.Instantiate(container()).Require<ActivateBoosterButton>();
    _boostersButtons.emplace_back(button);
    // The list takes ownership first, since the button keeps no more than a Ref to its booster.
    // Taps go to the BoostersHandler on this same node.
    button.Initialize(*_activeBoosters.emplace_back(CreateBooster(type)),
                      std::bind_front(&BoostersHandler::Activate, &node().Require<BoostersHandler>()));
}

ActivateBoosterButton* CreateBoosters::FindButton(BoosterType type) const {
    for (const auto& button : _boostersButtons) {
        // A button's node may have been destroyed since it was listed, so the Ref is tested first.
        if (button && button->boosterType() == type) return button.get();
    }
    return nullptr;
}

void CreateBoosters::KillAllBoosters() {
    // The member is emptied before the first Kill, so a callback that touches `_activeBoosters`
    // cannot disturb this loop.
    for (const auto& booster : std::exchange(_activeBoosters, {})) booster->Kill();
}

void CreateBoosters::DestroyBoosterViews() {
    _boostersButtons.clear();
    // These buttons sit outside the bar's two sides, where ResetActor would not reach them, so
    // they are destroyed here.
    for (const auto& button : std::exchange(_superBoostersButtons, {})) {
        if (button) button->node().Destroy();
    }
}

// Views go before boosters: with the button list empty, FindButton returns null, and a state
// change asked for during a Kill leaves the bar alone. A second call, as when ResetActor follows a
// win, finds empty lists.
void CreateBoosters::EndMatch() {
    _isRunning = false;
    StopAllRoutines();
    DestroyBoosterViews();
    KillAllBoosters();
}

void CreateBoosters::CreateSuperBoosterFromOrder() {
    const BoostersBase& base = BoostersBase::LoadFromResources();
    // The size test inside also protects TakeNextOffer, which takes a remainder by the order's
    // length.
    if (!_isRunning || !IsNeedSuperBooster(base.superBoosterTypesOrder.size())) return;
    // While this is set, IsNeedSuperBooster turns down further offers.
    Match::isShowingSuperBooster = true;

    const BoosterType type = TakeNextOffer(base.superBoosterTypesOrder);
    auto& button =
        base.superBoosterButton.Instantiate(*Match::UIbackButton->parent()).Require<ActivateSuperBoosterButton>();
    SuperBooster& booster = AddSuperBooster(type, button);
    const int seconds = static_cast<int>(booster.GetBoosterCharacteristics().activeTime);
    // Bound with Refs because the popup may answer after the booster or its button is gone;
    // ActivateSuperBooster then does nothing.
    const auto activate =
        std::bind_front(&CreateBoosters::ActivateSuperBooster, this, engine::Ref(booster), engine::Ref(button));
    button.Initialize(
        type, seconds, [=] { SuperBoosterPopup::Show(type, seconds, activate); },
        &NoRewardAdsController::ShowNoInternetPopup);
    button.SlideIn();

    auto& handler = node().Require<SuperBoostersHandler>();
    // The offer appears either way. Whether a rewarded ad is loaded decides only which timer it
    // starts with.
    if (GameADS::IsLoadRewarded()) {
        handler.ActivateAvailableTimer(booster, button);
    } else {
        handler.ActivateInactiveTimerAndADWaiting(booster, button);
    }
}

BoosterType CreateBoosters::TakeNextOffer(const std::vector<BoosterType>& order) {
    // A place in the order rather than a running count. In an order of 4, an offer taken at 3
    // leaves it at 0; if 0 and 1 are at their limits, 2 is offered and 3 is next.
    size_t& position = _superBoostersShowedCount;
    const auto advance = [&] { position = (position + 1) % order.size(); };
    // With every kind at its limit this comes full circle.
    for (size_t tries = order.size(); tries > 0 && !SuperBoostersHandler::IsSuperBoosterAvailable(order[position]);
         --tries)
        advance();
    if (order[position] == BoosterType::MaxSkin && !HasSkinRoomToGrow()) advance();
    const BoosterType type = order[position];
    advance();
    return type;
}

SuperBooster& CreateBoosters::AddSuperBooster(BoosterType type, ActivateSuperBoosterButton& button) {
    // The cast to a reference throws std::bad_cast for a type that is not a super booster.
    auto& booster = dynamic_cast<SuperBooster&>(*_activeBoosters.emplace_back(CreateBooster(type)));
    _superBoostersButtons.emplace_back(button);
    // Hooked up before the booster is returned, so both callbacks are in place by the time it can
    // be activated.
    if (auto* dependent = dynamic_cast<DependentBooster*>(&booster)) {
        dependent->toInactiveStateDependentBooster =
            std::bind_front(&CreateBoosters::TryToInactiveBySuperBoosterState, this);
        dependent->toReadyStateDependentBooster = std::bind_front(&CreateBoosters::TryToReadyState, this);
    }
    return booster;
}

void CreateBoosters::ActivateSuperBooster(engine::Ref<SuperBooster> booster,
                                          engine::Ref<ActivateSuperBoosterButton> button) {
    if (booster && button) node().Require<SuperBoostersHandler>().Activate(*booster, *button, _activeBoosters);
}

engine::Routine CreateBoosters::RunAutoPlay() {
    engine::Node& parent = engine::Screen::IsLandscape() ? node() : container();
    auto& button =
        BoostersBase::LoadFromResources().autoPlayButton.Instantiate(parent).Require<ActivateSuperBoosterButton>();
    // Seconds are 0 and both callbacks empty, since this booster starts by itself.
    button.Initialize(BoosterType::SuperAutoPlay, 0, {}, {});
    button.SetState(ActivateSuperBoosterButton::State::Active);
    SuperBooster& booster = AddSuperBooster(BoosterType::SuperAutoPlay, button);
    // EndMatch stops this routine before it destroys the button, so the references below are not
    // used after a match that ends during the wait.
    co_await engine::RealSeconds(1);
    ActivateSuperBooster(booster, button);
}

void CreateBoosters::TryToInactiveBySuperBoosterState(BoosterType type) {
    const auto booster = std::ranges::find(_activeBoosters, type, &Booster::boosterType);
    // Killing comes first because it stops the routine that BoostersHandler started, which would
    // otherwise go on to set the button's state. The booster stays in the list and can be found
    // again.
    if (booster != _activeBoosters.end()) (*booster)->Kill();
    if (ActivateBoosterButton* button = FindButton(type)) button->SetState(State::InactiveBySuperBooster);
}

void CreateBoosters::TryToReadyState(BoosterType type) {
    if (ActivateBoosterButton* button = FindButton(type)) {
        // Goes by the count alone: with 2 left the button is Ready at once, without a cooldown,
        // and with 0 it is Inactive.
        button->SetState(BoostersController::GetBoostersCount(type) > 0 ? State::Ready : State::Inactive);
    }
}

}  // namespace nebrix
