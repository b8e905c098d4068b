#pragma once

#include "engine/base/object.h"
#include "engine/text/localization.h"

namespace nebrix {

class GameManager;
class TutorialActiveTaskView;

/// The task widget of a tutorial match, and the two ways of paying a task its star.
class TutorialTasks {
public:
    TutorialTasks();

    /// Its progress starts hidden.
    void CreateView(GameManager& manager, const engine::Term& term, int parameter);
    TutorialActiveTaskView& view() const { return *_activeTaskView; }

    // The staged tutorial's tasks, of its current level.
    static bool IsComplete(int task);
    /// False when it was complete already.
    static bool Pay(int task);

    // The five-level track's task.
    bool isNeedTaskCheck() const { return _isNeedTaskCheck; }
    void PayTrack();

private:
    engine::Ref<TutorialActiveTaskView> _activeTaskView;
    bool _isNeedTaskCheck;
};

}  // namespace nebrix
