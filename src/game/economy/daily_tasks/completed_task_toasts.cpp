/*
 * Shows a toast for each completed daily task taken from the shared stack. A toast starts when a
 * task is added, after the start delay, or when an earlier toast has left. Each one takes a free
 * slot, slides in, holds, slides out and gives the slot back. The list of messages on screen
 * serves both to find free slots and to clean up when the controller is destroyed.
 */
#include <algorithm>

#include "engine/host/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/animation/curves_presets.h"
#include "game/core/state/application_controller.h"
#include "game/economy/daily_tasks/daily_task.h"
#include "game/economy/daily_tasks/daily_tasks.h"

namespace nebrix {
namespace {

// Fills the label of a single toast; its movement and lifetime belong to the controller.
class CompletedDailyTasksMessageView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("taskDescription", _taskDescription); }
    void Initialize(const DailyTask& task) { task.WriteDescription(*_taskDescription); }

private:
    engine::Ref<engine::Label> _taskDescription;
};
ENGINE_COMPONENT(CompletedDailyTasksMessageView);

/// Announces completed daily tasks with a toast from the top edge: at once, below those still on screen so that none
/// covers another, and in turn those that were waiting.
class CompletedDailyTaskMassageController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("message", _message);
        fields.Optional("startDelay", _startDelay).Range(0);
        fields.Required("inMessageAnimation", _inMessageAnimation);
        fields.Required("outMessageAnimation", _outMessageAnimation);
    }

private:
    using View = CompletedDailyTasksMessageView;
    // Anchored positions: toasts start and end at kHidden, and slot 0 rests at kShown.
    static constexpr engine::Vec2 kHidden{0, 100};
    static constexpr engine::Vec2 kShown{0, -350};
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kGap = 16;

    /// A toast on screen, and its place in the column of toasts, 0 at the top.
    struct Message {
        engine::Ref<View> view;
        int slot = 0;
    };

    void OnStart() override {
        // Connected before the delay begins, so a task completed during the delay is announced
        // without waiting for it.
        DailyTasks::completedTasksStack().onTaskAddedToStack.Connect(
            this, &CompletedDailyTaskMassageController::ShowNextMessage);
        StartRoutine(ShowWaitingMessages());
    }

    // The toasts lie on the overlay canvas, which outlives the scene.
    void OnDestroy() override {
        for (const Message& message : _messages) {
            // The reference is checked because a toast's view may already be gone.
            if (message.view) message.view->node().Destroy();
        }
    }

    engine::Routine ShowWaitingMessages() {
        co_await engine::RealSeconds(_startDelay);
        // Takes one task only; the rest follow as each toast ends and asks for the next.
        ShowNextMessage();
    }

    void ShowNextMessage() {
        const std::shared_ptr<DailyTask> task = DailyTasks::completedTasksStack().TryGetNextDailyTask();
        // The stack may be empty, as when the last toast has ended; the chain then stops until a
        // task is added.
        if (!task) return;
        View& message = _message.Instantiate(*ApplicationController::overlayCanvas);
        message.Initialize(*task);
        // Must precede Animate, which works out the resting place from the scaled height.
        if (!engine::Screen::IsLandscape()) message.node().SetLocalScale(engine::Vec3(0.9f));
        // Chosen before the toast joins _messages, and then fixed for its whole life; the others
        // do not move up when one leaves.
        const int slot = FreeSlot();
        _messages.push_back({message, slot});
        StartRoutine(Animate(message, slot));
    }

    /// The highest place that no toast on screen takes.
    int FreeSlot() const {
        // With slots 0 and 2 taken, this stops at 1, filling the gap before extending the column.
        int slot = 0;
        while (std::ranges::any_of(_messages, [slot](const Message& message) { return message.slot == slot; })) ++slot;
        return slot;
    }

    static engine::Vec2 ShownAt(const View& message, int slot) {
        // The rect's size leaves out the node's scale, so it is multiplied in. At a scaled height
        // of 100, slot 1 rests at -350 - 116 = -466.
        const float height = message.rect().size().y * message.node().localScale().y;
        return kShown - engine::Vec2(0, static_cast<float>(slot) * (height + kGap));
    }

    // Takes the Ref by value, so the routine keeps its own copy across the waits. A toast lasts
    // 0.5 + 1.5 + 0.5 = 2.5 seconds, measured in unscaled time.
    engine::Routine Animate(engine::Ref<View> message, int slot) {
        message->rect().SetAnchoredPosition(kHidden);
        co_await message->rect()
            .Move(ShownAt(*message, slot), kSlideSeconds)
            .Ease(_inMessageAnimation.curve)
            .Unscaled();
        co_await engine::RealSeconds(kHoldSeconds);
        co_await message->rect().Move(kHidden, kSlideSeconds).Ease(_outMessageAnimation.curve).Unscaled();
        // Removed from the list before the next toast is asked for, so that one can use the freed
        // slot.
        std::erase_if(_messages, [&message](const Message& shown) { return shown.view == message; });
        message->node().Destroy();
        ShowNextMessage();
    }

    engine::Template<View> _message;
    float _startDelay = 0;
    CurveDropDown _inMessageAnimation;
    CurveDropDown _outMessageAnimation;
    std::vector<Message> _messages;
};
ENGINE_COMPONENT(CompletedDailyTaskMassageController);

}  // namespace
}  // namespace nebrix
