/*
 * Draws a stage's task and how far it has come. Init binds the widget to one stage and sets the
 * bar at once; SetProgress later moves the bar by tween, while the counter and the tick change
 * straight away. Both measure against the goal that Init stores, so Init has to come first.
 */
#include "game/events/stages/event_task_ui.h"

#include <algorithm>

#include "engine/base/text_format.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/events/stages/stage_event_parameters.h"

namespace nebrix {

ENGINE_COMPONENT(EventTaskUI);

void EventTaskUI::Describe(engine::Fields& fields) {
    fields.Required("taskImage", _taskImage);
    fields.Required("taskText", _taskText);
    fields.Required("progressBar", _progressBar);
    fields.Required("counterText", _counterText);
    fields.Required("doneTick", _doneTick);
    fields.Required("highlight", _highlight);
    fields.Optional("fillProgressValueDuration", _fillProgressValueDuration).Range(0);
    fields.Optional("countsDown", _countsDown);
    fields.Optional("completeTerm", _completeTerm);
}

void EventTaskUI::Init(const EventStageData& stage, int progress) {
    _goal = stage.goal;
    _taskImage->SetSprite(stage.icon);
    _taskText->SetTerm(stage.taskTerm);
    _taskText->SetParameter("$", stage.goal);
    _progressBar->SetFillAmount(FillAt(progress));
    ShowCount(progress);
}

void EventTaskUI::SetProgress(int progress) {
    // A fill from an earlier step may still be running, and two at once would compete for the same
    // bar.
    engine::Tween::KillAllOf(*_progressBar);
    // A large step can pass the goal: 12 of 10 gives 1.2, which is held at 1 for the bar.
    _progressBar->FillTo(std::min(FillAt(progress), 1.f), _fillProgressValueDuration).Unscaled();
    ShowCount(progress);
    if (!_highlight->IsPlaying()) _highlight->Play();
}

void EventTaskUI::ShowCount(int progress) {
    const int missing = _goal - progress;
    _doneTick->SetActive(missing <= 0);
    if (missing <= 0 && !_completeTerm.empty()) {
        _counterText->SetTerm(_completeTerm);
    } else if (_countsDown) {
        // A goal of 10 with 7 done shows 3. From the goal on the text is blank, so no zero or
        // negative count appears.
        _counterText->SetText(missing > 0 ? engine::ToText(missing) : "");
    } else {
        _counterText->SetText(engine::Format("{0}/{1}", progress, _goal));
    }
}

}  // namespace nebrix
