/*
 * Runs a match paced by repeated kicks of the last place. InitMainObjects hides the ordinary clock
 * and starts a kick timer instead; each expiry checks the tasks and removes the lowest hole. Every
 * re-sort of the scores updates the text naming who goes next, and the match concludes when no
 * more than one hole remains.
 */
#include "game/match/modes/story/elimination_game_mode_handler.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "game/core/extensions/scene_extensions.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/hud/results/show_best_score_text.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/game_manager.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/story_mode_parameters.h"

namespace nebrix {

using Match = LocalInformation;

EliminationGameModeHandler::EliminationGameModeHandler(const EliminationGameModeParameters& parameters)
    : StandardModeHandler(parameters), _parameters(parameters) {}

int EliminationGameModeHandler::playersCount() const {
    // The extra one is the player: 7 bots make a field of 8.
    return _parameters.enemiesCount + 1;
}

void EliminationGameModeHandler::InitMainObjects(GameManager& manager) {
    // The kicks pace this mode, so its clock never runs.
    CreateClock(manager);
    Match::actionTimer->Hide();
    manager.InitScoresParentObject();
    manager.InitNextKickObject();
    CreateBotLadder(manager, _parameters.enemiesCount);
    manager.StartWaitingKickTimer(_parameters.kickTime);
    manager.InitActiveTask();
    // Hunting is WhenAllowed in this mode, and the player starts without that permission.
    Match::player->IsEatEnemy = false;
}

void EliminationGameModeHandler::OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) {
    RemoveHole(eaten);
    ScoreEatenBot(player);
    CheckTasks(false);
    CheckWin();
}

void EliminationGameModeHandler::OnEatFoodMath(ObjScore& food) {
    RespawnFood(food, _parameters.timeToRespawnFood);
}

void EliminationGameModeHandler::OnResortScores(const SortedScores& sorted) {
    if (Match::nextKickText) {
        const std::string& text = _parameters.nextKickText;
        // The configured text may be a localization term or plain wording; only a known term is
        // translated. A prefix of "Next: " and a last hole named Rex show "Next: Rex".
        const std::string prefix = engine::Localization::HasTerm(text) ? engine::Localization::Translate(text) : text;
        // The last entry is the hole with the lowest place, so the table must hold at least one.
        Match::nextKickText->SetPlainText(prefix + sorted.back().first->getSceneObject().name());
    }
    StandardModeHandler::OnResortScores(sorted);
}

void EliminationGameModeHandler::OnTimerEnd(GameManager&) {
    // Tasks are checked while the hole about to be kicked is still in the field.
    CheckTasks(true);
    GameControllerInstance::KickLastPlace();
}

void EliminationGameModeHandler::CheckWin() {
    // Two holes keep the match going; one left ends it.
    if (playersCountWithoutClones() <= 1) Conclude();
}

void EliminationGameModeHandler::OnStopGameReaction(GameManager& manager) {
    constexpr float kInterstitialDelay = 0.5f;
    StandardModeHandler::OnStopGameReaction(manager);
    GameAdsExtension::TryShowInterstitialDelayed(kInterstitialDelay);
    // The signal is sent from the stop reaction and not from CheckWin, so it covers each way the
    // match can stop. It reads isWin, which must be settled by then.
    if (ApplicationController::isWin) playerWin.Emit();
}

void EliminationGameModeHandler::OnShowScoreText(ShowScoreText& panel) {
    ShowResultRows(panel, {ResultRow::Place, ResultRow::Points});
}

void EliminationGameModeHandler::OnShowBestScore(ShowBestScoreText& panel) {
    panel.EliminationShowScores();
}

}  // namespace nebrix
