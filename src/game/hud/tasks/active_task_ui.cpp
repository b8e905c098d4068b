/*
 * Rotates the HUD through three task slots, celebrates tasks as they are finished and ends on the
 * all-done view. One routine, started in OnStart, owns the rotation: it picks a slot, slides to
 * it, then waits or plays the star. The store says which tasks are finished, `_isTaskFinished`
 * says which have been presented, and the difference is what remains to be celebrated. A tap only
 * sets `_isSkipped`, which the slide and the wait poll.
 */
#include "game/hud/tasks/active_task_ui.h"

#include "engine/base/time.h"
#include "engine/tween/motions.h"
#include "engine/ui/image.h"
#include "game/core/audio/audio_system.h"
#include "game/hud/tasks/active_task_animation_parameters.h"
#include "game/hud/tasks/task_view.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"

namespace nebrix {
namespace {

const ActiveTaskAnimationParameters& Pace() {
    return ActiveTaskAnimationParameters::LoadFromResources();
}

}  // namespace

class TaskStatusDot final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("current", _current);
        fields.Required("done", _done);
    }

    void SetStatus(bool current, bool finished) {
        // The exchange stores the new value and returns the old one, so a fade starts only on a
        // change. UpdateTasks can therefore repeat a status without restarting a fade.
        if (std::exchange(_isCurrent, current) != current) Fade(*_current, current);
        if (std::exchange(_isDone, finished) != finished) Fade(*_done, finished);
    }

private:
    static void Fade(engine::Image& image, bool shown) {
        // Ends a fade still running on this image, so that two do not drive its alpha at once.
        engine::Tween::KillAllOf(image);
        image.Fade(shown ? 1 : 0, Pace().showDotDuration).Unscaled();
    }

    engine::Ref<engine::Image> _current;
    engine::Ref<engine::Image> _done;
    bool _isCurrent = false;
    bool _isDone = false;
};

class CheckAllDoneView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("check", _check);
        fields.Optional("startCheckScale", _startCheckScale);
    }

    void Show() {
        node().SetAsFirstSibling();
        // The scale set in the scene is the target of the animation, so it has to be read before
        // the start scale overwrites it.
        const engine::Vec3 endCheckScale = _check->localScale();
        _check->SetLocalScale(_startCheckScale);
        engine::ScaleTo(*_check, endCheckScale, Pace().scaleCheckDuration)
            .Ease(Pace().checkScaleCurve.curve)
            .Unscaled();
    }

private:
    engine::Ref<engine::Node> _check;
    engine::Vec3 _startCheckScale{0};
};

ENGINE_COMPONENT(TaskStatusDot);
ENGINE_COMPONENT(CheckAllDoneView);
ENGINE_COMPONENT(ActiveTaskUI);

void ActiveTaskUI::Describe(engine::Fields& fields) {
    fields.Required("taskViews", _taskViews);
    fields.Required("dots", _dots);
    fields.Required("holder", _holder);
    fields.Required("taskPoints", _taskPoints);
    fields.Required("allDoneView", _allDoneView);
}

void ActiveTaskUI::OnStart() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Tasks already finished at the start count as presented: they get no star and the
        // rotation leaves them out.
        _isTaskFinished[slot] = TaskDataExtension::IsFinishedTask(MapsDataBase::GetTask(slot));
        _taskViews.at(slot)->Init(MapsDataBase::GetTask(slot));
    }
    StartRoutine(Cycle());
}

void ActiveTaskUI::UpdateTasks() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const refactored::TaskData& task = MapsDataBase::GetTask(slot);
        _taskViews.at(slot)->SetTask(task.taskType, task.currentScoreTask, task.toFinishScoreTask);
        _dots.at(slot)->SetStatus(slot == _showedTaskId, TaskDataExtension::IsFinishedTask(task));
    }
}

void ActiveTaskUI::OnPointerDown(const engine::Pointer&) {
    // Once every slot has been presented there is nothing to skip to, so the tap has no effect and
    // no sound.
    if (FindNextUnfinished() == kNone) return;
    _isSkipped = true;
    AudioSystem::TryPlayLimited(AudioSystem::ui().mainClick, 1);
}

// Returns the lowest such slot. If two tasks finish together, Cycle marks the first and finds the
// other on its next turn.
int ActiveTaskUI::FindUncelebrated() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!_isTaskFinished[slot] && TaskDataExtension::IsFinishedTask(MapsDataBase::GetTask(slot))) return slot;
    }
    return kNone;
}

int ActiveTaskUI::FindNextUnfinished() const {
    // Starts after the shown slot and wraps around, trying the shown slot last so that a sole
    // remaining task is found again. With slot 1 shown the order is 2, 0, 1; with kNone, which is
    // -1, it is 0, 1, 2.
    for (int step = 1; step <= kSlots; ++step) {
        const int slot = (_showedTaskId + step) % kSlots;
        // Tests the presented flag and not the store, so a finished task still keeps Cycle running
        // until its star has been shown.
        if (!_isTaskFinished[slot]) return slot;
    }
    return kNone;
}

// One routine does it all, so that a task finished in the middle of a slide, or two at once, cannot tear it.
engine::Routine ActiveTaskUI::Cycle() {
    for (int next = FindNextUnfinished(); next != kNone; next = FindNextUnfinished()) {
        const int finished = FindUncelebrated();
        // A task waiting for its star goes ahead of the next one in turn.
        co_await SlideTo(finished != kNone ? finished : next);
        if (finished == kNone) {
            co_await Stay(Pace().waitDuration);
            continue;
        }
        // Must be set before FindNextUnfinished is asked below. That call then tells whether this
        // was the last task: if others remain the view stays for a while, otherwise it shrinks
        // before the all-done view appears.
        _isTaskFinished[finished] = true;
        co_await _taskViews[finished]->ShowStar();
        co_await (FindNextUnfinished() != kNone ? Stay(Pace().waitDoneDuration) : _taskViews[finished]->ScaleToSmall());
    }
    // No slot equals kNone, so the update takes the current mark off every dot.
    _showedTaskId = kNone;
    UpdateTasks();
    _allDoneView->Show();
}

engine::Routine ActiveTaskUI::SlideTo(int slot) {
    const int previous = std::exchange(_showedTaskId, slot);
    // The flag is cleared only here, so a tap during the slide also cuts short the Stay that
    // follows it.
    _isSkipped = false;
    UpdateTasks();
    engine::Node& view = _taskViews[slot]->node();
    // The first task shown, or the same task shown again, goes straight into place without a
    // slide.
    if (previous != kNone && previous != slot) {
        // Puts the next task right after the shown one, where the holder's move to the second
        // point brings it into view.
        view.SetSiblingIndex(1);
        const engine::Tween sliding =
            engine::MoveLocalTo(*_holder, _taskPoints.at(1)->localPosition(), Pace().slideDuration)
                .Ease(Pace().moveSpeedAnimation.curve)
                .Unscaled();
        co_await engine::Until([this, sliding] { return _isSkipped || !sliding.IsActive(); });
        // After a tap the slide may still be running and would go on moving the holder away from
        // the position set below.
        sliding.Kill();
    }
    // The new order and the holder's return to the first point belong together, with no wait in
    // between, so the view stays in sight while the column is ready for another slide.
    view.SetAsFirstSibling();
    _holder->SetLocalPosition(_taskPoints.at(0)->localPosition());
}

engine::Routine ActiveTaskUI::Stay(float seconds) {
    const double end = engine::Time::now() + seconds;
    // Waits at least one frame even for zero seconds. With a single task left SlideTo does not
    // wait at all, so without this Cycle could spin within one frame. A newly finished task ends
    // the wait early.
    do {
        co_await engine::NextFrame();
    } while (engine::Time::now() < end && !_isSkipped && FindUncelebrated() == kNone);
}

}  // namespace nebrix
