/*
 * Draws one stage's card from the event's settings and progress. Show can be repeated, as it stops
 * the unlocking animation and picks the look afresh. To play the unlocking, call
 * PrepareViewToUnlockAnimation after Show and then PlayUnlockingAnimation, because Show sets the
 * looks again.
 */
#include "game/events/stages/stage_reward_view.h"

#include "engine/base/text_format.h"
#include "engine/data/codecs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/stages/stage_progress.h"

namespace nebrix {
namespace {

StageRewardView::State StateOf(const StageProgress& progress, int stage) {
    using enum StageRewardView::State;
    // Available here means open to play, while StageStatus::Available, won but unclaimed, becomes
    // Active. With only stage 0 won and unclaimed in CountedStagesPrefs, the cards are Active,
    // Available and Inactive.
    if (progress.status(stage) == StageStatus::Closed) return stage == progress.currentStage() ? Available : Inactive;
    return progress.status(stage) == StageStatus::Claimed ? Done : Active;
}

}  // namespace

ENGINE_COMPONENT(StageRewardView);

void StageRewardView::Describe(engine::Fields& fields) {
    fields.Required("looks", _looks);
    fields.Required("stageText", _stageText);
    fields.Required("icon", _icon);
    fields.Required("goalText", _goalText);
    fields.Required("zintsText", _zintsText);
    fields.Required("unlockingAnimation", _unlockingAnimation);
    fields.Operation("Claim", this, &StageRewardView::Claim);
}

void StageRewardView::Show(const StageEventParameters& event, int stageIndex) {
    _stageText->SetParameter("$", stageIndex + 1);
    _icon->SetSprite(event.stage(stageIndex).icon);
    _goalText->SetText(engine::Format("x{0}", event.stage(stageIndex).goal));
    _zintsText->SetText(engine::Format("x{0}", event.GetRewardCount(stageIndex)));
    // Stopped before the alpha is restored, so that a running animation can't overwrite it.
    _unlockingAnimation->Kill(true);
    _looks.at(State::Inactive)->Require<engine::CanvasGroup>().SetAlpha(1);
    ShowLook(_looks, StateOf(event.progress(), stageIndex));
}

void StageRewardView::PrepareViewToUnlockAnimation() {
    // Turns the Inactive look on without switching off the one that Show chose.
    _looks.at(State::Inactive)->SetActive(true);
}

void StageRewardView::PlayUnlockingAnimation() {
    _unlockingAnimation->Play();
}

}  // namespace nebrix
