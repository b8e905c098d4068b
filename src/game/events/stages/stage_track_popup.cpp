/*
 * Draws an event's stages as marks along a bar whose fill follows the current stage. UpdateView
 * settles the track at once, while OnShown may start Reach, a routine that steps the track back by
 * one stage and then plays that last step. Both set bar and marks through ShowTrack, so the two
 * agree about the stage.
 */
#include <algorithm>
#include <vector>

#include "engine/base/object.h"
#include "engine/data/codecs.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/events/menu/looks.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/stages/stage_event_popup.h"
#include "game/events/stages/stage_progress.h"
#include "game/events/stages/stage_reward_view.h"

namespace nebrix {
namespace {

/// The popup of the families that show their stages as marks on a bar, which leads to the gift.
class StageTrackPopup final : public StageEventPopup {
public:
    void Describe(engine::Fields& fields) override {
        StageEventPopup::Describe(fields);
        fields.Required("progressBar", _progressBar);
        fields.Required("stageViews", _stageViews);
        fields.Optional("barStart", _barStart).Range(0, 1);
        fields.Optional("animatesGift", _animatesGift);
    }

private:
    static constexpr float kStepSeconds = 1;

    void OnShown() override {
        StageEventPopup::OnShown();
        StageProgress& progress = event().progress();
        const bool isGiftNext = _animatesGift && !progress.isGiftClaimed();
        // TakeUnlockingAnimation stands first, so it is called at each showing, even when neither
        // a stage nor the gift is left to step to.
        if (progress.TakeUnlockingAnimation() && (progress.HasStageToPlay() || isGiftNext))
            StartRoutine(Reach(progress.currentStage()));
    }

    void UpdateView() override {
        // A waiting Reach would later write its own stage over this view, and a running fill would
        // go on moving the bar, so both end before the redraw.
        StopAllRoutines();
        engine::Tween::KillAllOf(*_progressBar);
        StageEventPopup::UpdateView();
        ShowTrack(event().progress().currentStage());
    }

    engine::Routine Reach(int stage) {
        // After the last win the stage equals STAGES_COUNT, which has no card: then only the bar
        // and the marks move.
        const bool hasCard = stage < StageProgress::STAGES_COUNT;
        if (hasCard) rewardView(stage).PrepareViewToUnlockAnimation();
        ShowTrack(std::max(stage - 1, 0));
        co_await LoadScreenLink::WaitHiding();
        if (hasCard) rewardView(stage).PlayUnlockingAnimation();
        co_await _progressBar->FillTo(FillAt(stage), kStepSeconds).Ease(engine::Ease::Linear).Unscaled();
        // Only now does the mark before this stage turn Done and the stage's own turn Active.
        ShowTrack(stage);
    }

    void ShowTrack(int stage) {
        using enum Milestone;
        _progressBar->SetFillAmount(FillAt(stage));
        for (int i = 0; i < std::ssize(_stageViews); ++i)
            ShowLook(_stageViews[i], i < stage ? Done : i == stage ? Active : Inactive);
    }

    // With a start of 0.4 the bar shows 0.4 at stage 0, 0.7 halfway and 1 at STAGES_COUNT. Without
    // the cast the division would drop the fraction and give 0 for every stage before the last.
    float FillAt(int stage) const {
        return engine::Lerp(_barStart, 1.f, static_cast<float>(stage) / StageProgress::STAGES_COUNT);
    }

    engine::Ref<engine::Image> _progressBar;
    std::vector<Looks<Milestone>> _stageViews;
    /// How much of the bar is filled before the first win.
    float _barStart = 0;
    /// The step to the gift is played too.
    bool _animatesGift = false;
};

}  // namespace

ENGINE_COMPONENT(StageTrackPopup);

}  // namespace nebrix
