/*
 * Presents the hunt's progress on two screens. The popup before a match shows the stored finds of
 * the current stage, and the screen after a match counts up from the previous total to the new
 * one. Both draw through an EventTaskUI.
 */
#include <algorithm>

#include "engine/base/object.h"
#include "engine/data/codecs.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "game/events/oddity/oddity_event_prefs.h"
#include "game/events/stages/event_task_ui.h"
#include "game/events/stages/stage_after_game_ui.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/stages/stage_event_popup.h"
#include "game/events/stages/stage_progress.h"

namespace nebrix {
namespace {

/// Shows the object to find, and how many are found so far.
class OddityPregamePopup final : public StageEventPopup {
public:
    void Describe(engine::Fields& fields) override {
        StageEventPopup::Describe(fields);
        fields.Required("task", _task);
    }

private:
    void UpdateView() override {
        StageEventPopup::UpdateView();
        const StageProgress& progress = event().progress();
        const EventStageData& stage = event().stage(progress.currentStage());
        // With no stage left to play the task is shown as full. Otherwise the stored finds are
        // capped at the goal, so 12 finds for a goal of 10 show as 10.
        _task->Init(stage,
                    progress.HasStageToPlay() ? std::min(OddityEventPrefs::LoadProgress(), stage.goal) : stage.goal);
    }

    engine::Ref<EventTaskUI> _task;
};

/// Adds this match's finds to those of the matches before.
class OddityAfterGameUI final : public StageAfterGameUI {
public:
    void Describe(engine::Fields& fields) override {
        StageAfterGameUI::Describe(fields);
        fields.Required("itemImage", _itemImage);
        fields.Required("task", _task);
        fields.Required("showPopupDelay", _showPopupDelay).Range(0);
        fields.Required("progressAnimationDuration", _progressAnimationDuration).Range(0);
    }

private:
    // This is an ordinary function that returns a routine, so the icon and the old count are set
    // before the delay begins.
    engine::Routine Present(const StageEventParameters& event, StageResult result) override {
        const EventStageData& stage = event.stage(result.stageIndex);
        _itemImage->SetSprite(stage.icon);
        _task->Init(stage, result.previousProgress);
        return CountFinds(result);
    }

    engine::Routine CountFinds(StageResult result) {
        co_await engine::RealSeconds(_showPopupDelay);
        // Spreads the duration evenly over the new finds: going from 3 to 7 in 2 seconds takes
        // four steps of 0.5 seconds. Without new finds the loop does not run, and the division by
        // zero is not reached.
        for (int found = result.previousProgress + 1; found <= result.progress; ++found) {
            _task->SetProgress(found);
            co_await engine::RealSeconds(_progressAnimationDuration /
                                         static_cast<float>(result.progress - result.previousProgress));
        }
    }

    engine::Ref<engine::Image> _itemImage;
    engine::Ref<EventTaskUI> _task;
    float _showPopupDelay = 0;
    float _progressAnimationDuration = 0;
};

}  // namespace

ENGINE_COMPONENT(OddityPregamePopup);
ENGINE_COMPONENT(OddityAfterGameUI);

}  // namespace nebrix
