#pragma once

#include <functional>
#include <vector>

namespace nebrix {

/// What the back key does: it closes the window that was opened last, or else runs the scene's fallback.
/// A window takes part through a component: `BackButtonExecutor: Close`.
class BackButtonController {
public:
    using Action = std::function<void()>;

    /// Returns the key for RemoveOnPress.
    int AddOnPress(Action action);
    /// Does nothing when the back key has taken that entry already.
    void RemoveOnPress(int key);

    void SetOnPressOnEmptyStack(Action action) { _onEmptyStack = std::move(action); }
    void ClearOnPressOnEmptyStack() { _onEmptyStack = nullptr; }

    void Mute() { _isMuted = true; }
    void Unmute() { _isMuted = false; }
    bool isMuted() const { return _isMuted; }

    void OnPress();

private:
    struct Entry {
        int key;
        Action action;
    };

    std::vector<Entry> _onBackPress;
    Action _onEmptyStack;
    int _lastKey = 0;
    bool _isMuted = false;
};

}  // namespace nebrix
