/*
 * Answers the menu's questions about a rotating event by reading its StageProgress on each call,
 * so nothing is cached here. OnClaimReward must follow the storing of a claim, or it would judge
 * by the old state.
 */
#include "game/events/stages/stage_event_ui_handler.h"

#include "game/economy/achievements/achievement_controller.h"
#include "game/events/event_modes_ui.h"
#include "game/events/stages/stage_event_parameters.h"

namespace nebrix {

StageEventUIHandler::StageEventUIHandler(const StageEventParameters& parameters)
    : EventModeUIHandler(parameters), _stages(parameters) {}

void StageEventUIHandler::OnClaimReward() {
    UpdateButton();
    // Holds only when all three stages and the gift are claimed.
    if (IsClaimedAllRewards()) AchievementController::OnCompleteEvent();
}

bool StageEventUIHandler::IsCompleted() const {
    return _stages.progress().IsCompleted();
}

bool StageEventUIHandler::IsClaimedAllRewards() const {
    return _stages.progress().IsClaimedAllRewards();
}

bool StageEventUIHandler::IsOwedLastLook() const {
    return EventModesUI::isCompleteEventMatch && !IsClaimedAllRewards();
}

}  // namespace nebrix
