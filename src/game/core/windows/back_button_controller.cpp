/*
 * Turns the Escape key into a call of the newest action on a stack. The listener polls the key,
 * and executors add an entry when enabled and take it out by its key when disabled. All of them
 * meet in the one controller that ApplicationController hands out.
 */
#include "game/core/windows/back_button_controller.h"

#include "engine/base/log.h"
#include "engine/host/input.h"
#include "engine/scene/action_list.h"
#include "engine/ui/controls/text_field.h"
#include "game/core/state/application_controller.h"

namespace nebrix {
namespace {

/// One in every scene.
class BackButtonListener final : public engine::Component {
    void OnUpdate() override {
        // Escape pressed while the player types closes no window.
        if (engine::TextField::focused()) return;
        if (engine::Input::WasPressed(engine::Key::Escape)) ApplicationController::backButton().OnPress();
    }
};

/// Keeps its calls on the back stack while it is enabled.
class BackButtonExecutor final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("onPress", _onPress); }

private:
    void OnEnable() override {
        _key = ApplicationController::backButton().AddOnPress([this] { _onPress.Invoke(); });
    }
    void OnDisable() override { ApplicationController::backButton().RemoveOnPress(_key); }

    engine::ActionList _onPress;
    int _key = 0;
};

ENGINE_COMPONENT(BackButtonListener);
ENGINE_COMPONENT(BackButtonExecutor);

}  // namespace

int BackButtonController::AddOnPress(Action action) {
    // Keys start at 1, so an executor's initial 0 matches no entry.
    _onBackPress.push_back({++_lastKey, std::move(action)});
    return _lastKey;
}

void BackButtonController::RemoveOnPress(int key) {
    // Searched by key, because windows need not be disabled in the order in which they opened.
    std::erase_if(_onBackPress, [key](const Entry& entry) { return entry.key == key; });
}

void BackButtonController::OnPress() {
    if (_isMuted) return;
    Action action = _onEmptyStack;
    if (!_onBackPress.empty()) {
        action = std::move(_onBackPress.back().action);
        // Taken off before it runs, since the action may itself add or remove entries.
        _onBackPress.pop_back();
    }
    if (action) action();
    engine::Log::Info("Back button stack: {0}", _onBackPress.size());
}

}  // namespace nebrix
