/*
 * Declares the view of a single HUD task and a thin wrapper that drives one in a tutorial match.
 * The cycling widget awaits the view's routines in its own, while the wrapper passes on its
 * caller's values and starts the star by itself.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/progression/tasks/task_type.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class DoAnimation;
struct TaskGoal;

/// One task on the HUD: its star, its text and its progress.
class TaskView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const TaskGoal& task);
    void SetTaskTerm(std::string_view term);
    void SetTaskParam(int value);
    // Can hide the progress but does not bring it back; that takes ShowProgress.
    void SetTask(TaskType type, int current, int target);
    // Takes the numbers as they are, without looking at the task's type.
    void SetProgress(int value, int max);
    void ShowProgress() { SetProgressShown(true); }
    void HideProgress() { SetProgressShown(false); }

    engine::Routine ShowStar();
    // One way only: nothing in this class restores the former size, the faded progress or the
    // star's back.
    engine::Routine ScaleToSmall();

private:
    void SetProgressShown(bool shown);

    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::Image> _progressSlider;
    engine::Ref<engine::Node> _progressObject;
    /// Fades out as the view shrinks to `_smallSize`.
    engine::Ref<engine::CanvasGroup> _progressGroup;
    engine::Vec2 _smallSize{0};
    engine::Ref<engine::RectTransform> _starBack;
    engine::Ref<engine::Node> _star;
    // The unearned star, whose animation switches `_star` on from its callback.
    engine::Ref<DoAnimation> _notActiveStar;
};

/// The single task of a tutorial match.
class TutorialActiveTaskView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("view", _view); }

    void Init(std::string_view term, int parameter);
    void ShowProgress() { _view->ShowProgress(); }
    void HideProgress() { _view->HideProgress(); }
    void SetProgress(int value, int max) { _view->SetProgress(value, max); }
    // Returns at once while the star plays on, so the caller is not told when it ends.
    void ToCompleteState() { StartRoutine(_view->ShowStar()); }
    void Hide() { node().SetActive(false); }

private:
    engine::Ref<TaskView> _view;
};

}  // namespace nebrix
