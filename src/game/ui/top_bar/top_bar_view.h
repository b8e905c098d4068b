#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/ui/top_bar/top_bar_state.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace nebrix {

class DoAnimation;
class ShowCurrentLocationStarsCount;

/// The currency strip above the menus: ApplicationController::topBar, which outlives the scenes. Three layers decide
/// what it shows: the scene's default, the lasting state that screens set, and a temporary state for rewards.
class TopBarView final : public engine::Component {
public:
    /// Drops the energy cell for a player to whom energy does not apply.
    static TopBarState RemoveUnusedStates(TopBarState state);

    void Describe(engine::Fields& fields) override;

    TopBarState defaultState() const { return _defaultState; }
    TopBarState staticState() const { return _staticState; }
    TopBarState tempState() const { return _tempState; }

    /// What screens return to. Shows nothing by itself.
    void SetDefaultState(TopBarState state) { _defaultState = state; }
    /// Shows at once, or when the temporary state ends.
    void SetStaticState(TopBarState state, bool isAnimated);
    /// Shows for a few real seconds, with the shop buttons off.
    void SetTempState(TopBarState state, bool isAnimated);
    /// Hides the bar, without a fade, until the next lasting state.
    void TempHide();
    void ReadStateFromCurrentView();
    void CompleteAnimations();

    void DisableButtons();
    void EnableButtons();
    void SetIsCanOpenIAP(bool canOpen);
    void SetLocationStarsCount(int mapId);

private:
    void OnCreate() override;
    void FollowEnergy();
    void Show(TopBarState wanted, bool isAnimated);
    void SlideIn(TopBarState state);
    void UpdateViewWithoutAnimation(TopBarState state);
    engine::Routine ShowForAWhile(TopBarState state, bool isAnimated);

    float _tempStateDuration = 3;
    engine::OrderedMap<TopBarState, engine::Ref<engine::Node>> _cells;
    engine::Ref<ShowCurrentLocationStarsCount> _locationStars;
    engine::Ref<engine::Node> _zintsTarget;
    engine::Ref<DoAnimation> _slideIn;
    engine::Ref<DoAnimation> _fadeOut;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<engine::Button>> _openIAPButtons;
    std::vector<engine::Ref<engine::Node>> _plusImages;

    TopBarState _tempState = TopBarState::Nothing;
    TopBarState _staticState = TopBarState::Nothing;
    TopBarState _defaultState = TopBarState::Nothing;
    TopBarState _currentState = TopBarState::Nothing;
    bool _tempHidden = false;
    bool _energyApplies = false;
    engine::RoutineHandle _tempStateRoutine;
    std::optional<TopBarState> _afterFadeOut;
};

}  // namespace nebrix
