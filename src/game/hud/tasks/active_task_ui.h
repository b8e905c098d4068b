#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace nebrix {

class CheckAllDoneView;
class TaskStatusDot;
class TaskView;

/// The HUD's widget that cycles through the level's unfinished tasks, and celebrates each as it is finished.
class ActiveTaskUI final : public engine::Component, public engine::IPointerHandler {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateTasks();
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }

private:
    static constexpr int kSlots = 3;
    static constexpr int kNone = -1;

    void OnStart() override;
    void OnPointerDown(const engine::Pointer&) override;

    /// A finished task that has not had its star yet.
    int FindUncelebrated() const;
    int FindNextUnfinished() const;
    engine::Routine Cycle();
    engine::Routine SlideTo(int slot);
    engine::Routine Stay(float seconds);

    std::vector<engine::Ref<TaskView>> _taskViews;
    std::vector<engine::Ref<TaskStatusDot>> _dots;
    /// A column that shows its first child, and slides from the first point to the second to show the next.
    engine::Ref<engine::Node> _holder;
    std::vector<engine::Ref<engine::Node>> _taskPoints;
    engine::Ref<CheckAllDoneView> _allDoneView;

    int _showedTaskId = kNone;
    /// What the widget has presented as finished.
    std::array<bool, kSlots> _isTaskFinished{};
    bool _isSkipped = false;
};

}  // namespace nebrix
