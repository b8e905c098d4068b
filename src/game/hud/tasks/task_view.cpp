/*
 * Draws one HUD task, with its name, progress and star, and plays its two finishing animations.
 * The name is set once, through Init or through a term and its parameter, and the numbers are then
 * refreshed as the score changes. ShowStar and ScaleToSmall are routines that finish with their
 * animations, so a caller can await one after the other.
 */
#include "game/hud/tasks/task_view.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/animation/do_animation.h"
#include "game/hud/tasks/active_task_animation_parameters.h"
#include "game/progression/tasks/task_name_connector.h"

namespace nebrix {

ENGINE_COMPONENT(TaskView);
ENGINE_COMPONENT(TutorialActiveTaskView);

void TaskView::Describe(engine::Fields& fields) {
    fields.Required("text", _text);
    fields.Required("progressText", _progressText);
    fields.Required("progressSlider", _progressSlider);
    fields.Required("progressObject", _progressObject);
    fields.Required("progressGroup", _progressGroup);
    fields.Required("smallSize", _smallSize);
    fields.Required("starBack", _starBack);
    fields.Required("star", _star);
    fields.Required("notActiveStar", _notActiveStar);
}

void TaskView::Init(const TaskGoal& task) {
    TaskNameConnector::ChangeTaskName(task, *_text);
}

void TaskView::SetTaskTerm(std::string_view term) {
    _text->SetTerm(term);
}

void TaskView::SetTaskParam(int value) {
    _text->SetParameter("$", value);
}

void TaskView::SetTask(TaskType type, int current, int target) {
    // Kinds without progress only hide the bar; its fill and text keep their old values.
    if (!TaskTypeExtension::IsTaskHaveProgress(type)) return HideProgress();
    SetProgress(current, target);
    // Has to follow SetProgress, which writes the plain "3/10" form into the same label; this
    // replaces it with the format of the task's type.
    _progressText->SetText(TaskNameConnector::FormatProgress(type, current, target));
}

void TaskView::SetProgress(int value, int max) {
    // A maximum of 0 gives an empty bar instead of a division by zero. The casts keep the
    // fraction: 3 of 10 fills 0.3, where whole numbers would give 0.
    _progressSlider->SetFillAmount(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0);
    _progressText->SetText(engine::Format("{0}/{1}", value, max));
}

void TaskView::SetProgressShown(bool shown) {
    _progressObject->SetActive(shown);
    // Without the bar the text moves from 62 to 40 and the star's back from 15 to 0, to suit the
    // smaller content.
    _text->rect().SetAnchoredPosition({0, shown ? 62 : 40});
    _starBack->SetAnchoredPosition({0, shown ? 15 : 0});
}

engine::Routine TaskView::ShowStar() {
    if (!_notActiveStar->node().IsActive()) co_return;
    // Captures the star's reference rather than the view, and tests it because the star may be
    // gone when the animation ends.
    _notActiveStar->Play([star = _star] {
        if (star) star->SetActive(true);
    });
    co_await engine::Until([this] { return !_notActiveStar->IsPlaying(); });
}

engine::Routine TaskView::ScaleToSmall() {
    const auto& pace = ActiveTaskAnimationParameters::LoadFromResources();
    _starBack->node().SetActive(false);
    // Started before the resize and awaited after it, so the two overlap and the routine ends with
    // the slower one. With the default 0.3 and 0.5 seconds it takes about 0.5, not 0.8.
    const engine::Tween fading = _progressGroup->Fade(0, pace.progressHideDuration);
    co_await rect().Resize(_smallSize, pace.sizeDuration).Ease(pace.backScaleCurve.curve);
    co_await fading;
}

void TutorialActiveTaskView::Init(std::string_view term, int parameter) {
    _view->SetTaskTerm(term);
    _view->SetTaskParam(parameter);
}

}  // namespace nebrix
