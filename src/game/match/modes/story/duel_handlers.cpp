/*
 * Plays the two duels of the player against a single boss. Both begin with CreateDuel, which sets
 * up the boss, the score bar and an idle clock, and then start that clock in their own way. The
 * boss mode ends when a hole is eaten or time runs out, and its food comes back. The unlimited
 * mode has no such end: bites by either side feed one percentage, and CheckWin closes the match
 * once the location counts as cleared.
 */
#include "game/match/modes/story/duel_handlers.h"

#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/hud/results/show_best_score_text.h"
#include "game/hud/scores/pvp_points_bar_controller.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/enemies_skins.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/map_progress_bar.h"
#include "game/match/modes/story_mode_parameters.h"
#include "game/progression/tasks/in_game_task_data.h"

namespace nebrix {

using App = ApplicationController;
using Match = LocalInformation;

void DuelHandler::CreateDuel(GameManager& manager, float bossSpeed) {
    // The speed is stored before the boss is created, so that it is already in place for anything
    // that looks it up during creation.
    Match::enemiesSpeed.push_back(bossSpeed);
    manager.CreateBoss(1, EnemiesSkins(App::skinsData()).GetSkinForBossEnemy());
    Match::pvpPointsBar->Activate();
    Match::pvpPointsBar->SetScores(Match::scores);
    // The player enters the duel without permission to eat the boss.
    Match::player->IsEatEnemy = false;
    manager.HideLevelProgressBar();
    CreateClock(manager);
}

BossGameModeHandler::BossGameModeHandler(const BossGameModeParameters& parameters)
    : DuelHandler(parameters), _parameters(parameters) {}

void BossGameModeHandler::InitMainObjects(GameManager& manager) {
    CreateDuel(manager, _parameters.bossSpeed);
    manager.InitActiveTask();
    manager.CreateShieldTimer();
    Match::actionTimer->StartTimer(_parameters.getRoundTime());
    manager.InitContestTasks(false);
}

void BossGameModeHandler::OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) {
    // The kill is recorded in full, with the hole removed, the task flag set and the points added,
    // before Conclude runs, so the result is drawn from the final state. The win signal follows
    // only if Conclude returns true.
    OnEnemyEaten(eaten);
    RemoveHole(eaten);
    InGameTaskData::SetIsBossKilled(true);
    ScoreEatenBot(player);
    if (Conclude()) playerWin.Emit();
}

void BossGameModeHandler::OnEatFoodMath(ObjScore& food) {
    // Food returns after the configured delay, so this duel cannot end by running out of objects.
    RespawnFood(food, _parameters.timeToRespawnFood);
}

void BossGameModeHandler::OnTimerEnd(GameManager& manager) {
    if (ConcludeOnTime(manager)) playerWin.Emit();
}

PvPUnlimitedGameModeHandler::PvPUnlimitedGameModeHandler(const PvPUnlimitedModeParameters& parameters)
    : DuelHandler(parameters), _parameters(parameters) {}

void PvPUnlimitedGameModeHandler::InitMainObjects(GameManager& manager) {
    CreateDuel(manager, _parameters.bossSpeed);
    manager.InitActiveTask();
    InitMapProgressBar(manager);
    Match::actionTimer->StartUnlimitedTimer();
    manager.InitContestTasks(true);
}

void PvPUnlimitedGameModeHandler::OnPlayerScoreAddReaction(PlayerControl& player) {
    ResortRanking();
    player.AddPercent();
    CheckWin();
}

void PvPUnlimitedGameModeHandler::OnAddScoreByEnemyEatingFood(Enemy&, int level) {
    ResortRanking();
    const auto points = static_cast<float>(App::gameController->scoreEatFood.at(static_cast<size_t>(level)));
    // The boss's bite counts towards the same percentage that CheckWin relies on, as a share of
    // everything the location is worth: a bite of 5 points where the total is 200 adds 2.5. The
    // float casts keep small bites from being rounded down to nothing.
    Match::percent += points / static_cast<float>(Match::totalLocationScores) * 100;
    CheckWin();
}

void PvPUnlimitedGameModeHandler::OnEatFoodMath(ObjScore& food) {
    CheckLeftEatableFood();
    food.DisableObject();
    // Some of the boss's bites score nothing, and the last object may be one of them.
    CheckWin();
}

void PvPUnlimitedGameModeHandler::CheckWin() {
    // One bite can lead here twice, through the score reaction and through OnEatFoodMath. Once the
    // match has ended, the later call stops here and playerWin is not emitted again.
    if (!IsMatchRunning()) return;
    if (ConcludeIfCleared()) playerWin.Emit();
    if (_mapProgressBar) {
        _mapProgressBar->SetScore();
        // Conclusion comes first, so this hides the bar on the very call that ends the match.
        _mapProgressBar->node().SetActive(IsMatchRunning());
    }
    RefreshTaskWidget();
}

void PvPUnlimitedGameModeHandler::OnShowScoreText(ShowScoreText& panel) {
    ShowResultRows(panel, {ResultRow::Time, ResultRow::Points});
}

void PvPUnlimitedGameModeHandler::OnShowBestScore(ShowBestScoreText& panel) {
    panel.UnlimitedShowScores();
}

void PvPUnlimitedGameModeHandler::InitMapProgressBar(GameManager& manager) {
    _mapProgressBar = _parameters.progressBarPrefab.Instantiate(*Match::mainCanvas);
    _mapProgressBar->SetScore();
    // The next match may have another handler, so it is the manager that clears the bar away.
    manager.KeepForThisMatch(_mapProgressBar->node());
}

void PvPUnlimitedGameModeHandler::CheckLeftEatableFood() {
    const std::optional<int> lowest = FoodModelExtension::TryGetMinFoodLevel(Match::foodModels);
    if (!lowest) return;
    // A hole is only ever raised, by exactly what it lacks. If the lowest food left is level 4, a
    // player at level 2 gets a lift of 2, while a boss at level 4 or above has no positive lag and
    // is left as it is.
    if (const int lag = *lowest - Match::playerLevel; lag > 0) Match::player->FakeLevelUp(lag);
    for (const auto& boss : Match::enemies) {
        if (const int lag = *lowest - Match::enemiesLevels.at(boss); lag > 0) boss->FakeLvLUp(lag);
    }
}

}  // namespace nebrix
