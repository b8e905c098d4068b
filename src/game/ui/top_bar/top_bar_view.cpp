/*
 * Decides which currency cells are on screen and how the bar moves from one set to the next.
 * Lasting and temporary requests both end in Show, which filters the state, finishes running
 * animations and then switches at once, slides in, or fades out and slides in.
 * UpdateViewWithoutAnimation is where the cells and the bar's node really change. A temporary
 * state holds lasting ones back until its routine ends.
 */
#include "game/ui/top_bar/top_bar_view.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/core/animation/do_animation.h"
#include "game/core/state/application_controller.h"
#include "game/economy/energy/game_energy.h"
#include "game/ui/top_bar/counters.h"

namespace nebrix {

ENGINE_COMPONENT(TopBarView);

TopBarState TopBarView::RemoveUnusedStates(TopBarState state) {
    return Has(state, TopBarState::Energy) && !GameEnergy::IsEnable() ? Without(state, TopBarState::Energy) : state;
}

void TopBarView::Describe(engine::Fields& fields) {
    fields.Required("cells", _cells);
    fields.Required("locationStars", _locationStars);
    fields.Required("zintsTarget", _zintsTarget);
    fields.Required("slideIn", _slideIn);
    fields.Required("fadeOut", _fadeOut);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("openIAPButtons", _openIAPButtons);
    fields.Required("plusImages", _plusImages);
    fields.Optional("tempStateDuration", _tempStateDuration).Range(0);
}

void TopBarView::OnCreate() {
    ApplicationController::topBar = this;
    ApplicationController::zintIco = _zintsTarget;
    _energyApplies = GameEnergy::IsEnable();
    GameEnergy::onChanged().Connect(this, &TopBarView::FollowEnergy);
    SetStaticState(TopBarState::Nothing, false);
}

void TopBarView::SetStaticState(TopBarState state, bool isAnimated) {
    _tempHidden = false;
    _staticState = state;
    // While a temporary state is up the new state is only stored; ShowForAWhile picks it up when
    // it ends.
    if (_tempState == TopBarState::Nothing) Show(_staticState, isAnimated);
}

void TopBarView::SetTempState(TopBarState state, bool isAnimated) {
    // Stopping the earlier run also drops its ending, so the shop buttons stay off and the wait
    // starts over. With the default 3 seconds, a second call 2 seconds after the first ends the
    // temporary state at 5 seconds.
    _tempStateRoutine.Stop();
    _tempStateRoutine = engine::Runner::StartFor(*this, ShowForAWhile(state, isAnimated));
}

// Unlimited energy bought or taken back: the energy cell goes or comes back on the screen that shows the bar.
void TopBarView::FollowEnergy() {
    if (std::exchange(_energyApplies, GameEnergy::IsEnable()) == _energyApplies || _tempHidden) return;
    Show(_tempState == TopBarState::Nothing ? _staticState : _tempState, true);
}

engine::Routine TopBarView::ShowForAWhile(TopBarState state, bool isAnimated) {
    _tempState = state;
    SetIsCanOpenIAP(false);
    Show(state, isAnimated);
    co_await engine::RealSeconds(_tempStateDuration);

    // The static state is read only now, so one set during the wait is what appears. A TempHide
    // made during the wait has left _tempHidden set, and the bar goes off instead.
    Show(_tempHidden ? TopBarState::Nothing : _staticState, isAnimated);
    _tempState = TopBarState::Nothing;
    SetIsCanOpenIAP(true);
}

void TopBarView::TempHide() {
    // During a temporary state only the flag is set, so the reward display runs its full time
    // before the bar hides.
    if (std::exchange(_tempHidden, true) || _tempState != TopBarState::Nothing) return;
    Show(TopBarState::Nothing, false);
}

void TopBarView::Show(TopBarState wanted, bool isAnimated) {
    // Only the shown value is filtered. The stored states keep their Energy flag, so the cell can
    // come back once energy applies again.
    const TopBarState state = RemoveUnusedStates(wanted);
    // A change that is still fading out must not land after this one.
    _afterFadeOut.reset();
    CompleteAnimations();
    if (!isAnimated) return UpdateViewWithoutAnimation(state);
    // A hidden bar has nothing to fade out, so it goes straight to the slide.
    if (_currentState == TopBarState::Nothing || _tempHidden) return SlideIn(state);

    _afterFadeOut = state;
    _fadeOut->Play(engine::WhileAlive(this, [this] {
        // Taking the value empties it, so a callback that runs after a newer Show has reset it
        // changes nothing.
        if (const auto next = std::exchange(_afterFadeOut, {})) SlideIn(*next);
    }));
}

void TopBarView::SlideIn(TopBarState state) {
    UpdateViewWithoutAnimation(state);
    _slideIn->Play();
}

void TopBarView::UpdateViewWithoutAnimation(TopBarState state) {
    _currentState = state;
    // Showing Nothing counts as hidden too, whoever asked for it. The cells are then left as they
    // were, and only the bar's node goes off.
    _tempHidden = state == TopBarState::Nothing;
    if (!_tempHidden) {
        _canvasGroup->SetAlpha(1);
        for (const auto& [flag, cell] : _cells) cell->SetActive(Has(state, flag));
    }
    node().SetActive(!_tempHidden);
}

void TopBarView::ReadStateFromCurrentView() {
    _staticState = TopBarState::Nothing;
    for (const auto& [flag, cell] : _cells) {
        if (cell->activeSelf()) _staticState = _staticState | flag;
    }
}

void TopBarView::CompleteAnimations() {
    _slideIn->Kill(true);
    _fadeOut->Kill(true);
}

void TopBarView::DisableButtons() {
    _canvasGroup->SetBlocks(false);
}

void TopBarView::EnableButtons() {
    _canvasGroup->SetBlocks(true);
}

void TopBarView::SetIsCanOpenIAP(bool canOpen) {
    for (const engine::Ref<engine::Button>& button : _openIAPButtons) button->SetInteractable(canOpen);
    for (const engine::Ref<engine::Node>& plus : _plusImages) plus->SetActive(canOpen);
}

void TopBarView::SetLocationStarsCount(int mapId) {
    _locationStars->SetLocationCount(mapId);
}

}  // namespace nebrix
