/*
 * Lets scenes and screens steer the shared top bar through ApplicationController. One component
 * publishes its node as the canvas, another sets the default state on start, and a third puts a
 * lasting state up while it is enabled. The last two do nothing when no bar is registered.
 */
#include "game/core/state/application_controller.h"
#include "game/ui/top_bar/top_bar_view.h"

// Components with which scenes and screens say, as data, what the top bar shows.
namespace nebrix {
namespace {

using App = ApplicationController;

class TopBarCanvas final : public engine::Component {
    void OnCreate() override { App::topBarCanvas = node(); }
};
ENGINE_COMPONENT(TopBarCanvas);

class SetTopBarDefaultStateOnStart final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("state", _state); }

private:
    void OnStart() override {
        if (App::topBar) App::topBar->SetDefaultState(_state);
    }

    TopBarState _state = TopBarState::Nothing;
};
ENGINE_COMPONENT(SetTopBarDefaultStateOnStart);

/// Sets the lasting state for as long as its screen shows.
class SetTopBarStateOnEnable final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("state", _state);
        fields.Optional("isAnimatedEnter", _isAnimatedEnter);
        fields.Optional("isAnimatedExit", _isAnimatedExit);
        fields.Optional("isReturnToDefault", _isReturnToDefault);
        fields.Optional("isReturnToPrevious", _isReturnToPrevious);
    }

private:
    void OnEnable() override {
        if (!App::topBar) return;
        // Read before the call below, which overwrites the bar's static state; read afterwards, it
        // would only give back this screen's own state.
        _previousState = App::topBar->staticState();
        App::topBar->SetStaticState(_state, _isAnimatedEnter);
    }

    void OnDisable() override {
        // With neither flag set, the bar keeps this screen's state after the screen closes.
        if (!App::topBar || !(_isReturnToDefault || _isReturnToPrevious)) return;
        // The default wins when both flags are set. Since isReturnToDefault starts as true, data
        // must turn it off for isReturnToPrevious to count.
        App::topBar->SetStaticState(_isReturnToDefault ? App::topBar->defaultState() : _previousState, _isAnimatedExit);
    }

    TopBarState _state = TopBarState::Nothing;
    bool _isAnimatedEnter = true;
    bool _isAnimatedExit = true;
    bool _isReturnToDefault = true;
    bool _isReturnToPrevious = false;
    TopBarState _previousState = TopBarState::Nothing;
};
ENGINE_COMPONENT(SetTopBarStateOnEnable);

}  // namespace
}  // namespace nebrix
