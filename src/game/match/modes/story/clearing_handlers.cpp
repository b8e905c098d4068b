/*
 * Runs matches in which the player, alone on the location, eats it empty. The shared base builds
 * the clock and the percent display, then leaves it to the derived mode to set the clock going.
 * Each scoring bite raises the percentage, tests whether the location is cleared and refreshes the
 * task widget.
 */
#include "game/match/modes/story/clearing_handlers.h"

#include "game/core/state/local_information.h"
#include "game/hud/results/show_best_score_text.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/game_manager.h"
#include "game/match/flow/match_reports.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/story_mode_parameters.h"

namespace nebrix {

using Match = LocalInformation;

void ClearingHandler::InitMainObjects(GameManager& manager) {
    // StartClock comes after CreateClock because its overrides only start a clock and rely on one
    // being there.
    CreateClock(manager);
    manager.InitPercentObject();
    StartClock();
    manager.InitActiveTask();
}

void ClearingHandler::OnPlayerScoreAddReaction(PlayerControl& player) {
    // The percentage goes up first, so the check below already counts this bite.
    player.AddPercent();
    ConcludeIfCleared();
    RefreshTaskWidget();
}

void ClearingHandler::OnEatFoodMath(ObjScore& food) {
    // Eaten food is disabled and never queued to come back, so the location can run empty.
    food.DisableObject();
}

SoloGameModeHandler::SoloGameModeHandler(const TimedModeParameters& parameters)
    : ClearingHandler(parameters), _parameters(parameters) {}

int SoloGameModeHandler::GetAdditionalZintsCount() const {
    // Match::percent is kept on a scale of 100, and the division turns it into a share of one.
    return CoinsForScore(Match::percent / 100);
}

EventData SoloGameModeHandler::GetOnStopGameAnalyticsData() const {
    return {{ActionAnalytics::PERCENT, Match::percent}};
}

void SoloGameModeHandler::OnShowScoreText(ShowScoreText& panel) {
    ShowResultRows(panel, {ResultRow::Percent, ResultRow::Points});
}

void SoloGameModeHandler::OnShowBestScore(ShowBestScoreText& panel) {
    panel.TimeZintsShowScores();
}

void SoloGameModeHandler::StartClock() {
    StartCountdownWithSkinBonus(_parameters.getRoundTime());
}

void UnlimitedGameModeHandler::OnPlayerScoreAddReaction(PlayerControl& player) {
    // Ranking and tasks are settled before the base reaction, because that may end the match.
    ResortRanking();
    CheckTasks(false);
    ClearingHandler::OnPlayerScoreAddReaction(player);
}

void UnlimitedGameModeHandler::OnShowScoreText(ShowScoreText& panel) {
    ShowResultRows(panel, {ResultRow::Time, ResultRow::Points});
}

void UnlimitedGameModeHandler::OnShowBestScore(ShowBestScoreText& panel) {
    panel.UnlimitedShowScores();
}

void UnlimitedGameModeHandler::StartClock() {
    Match::actionTimer->StartUnlimitedTimer();
}

}  // namespace nebrix
