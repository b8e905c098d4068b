/*
 * Runs the two timed races against a field of bots, one ranked by points and one by kills. The
 * shared base creates the clock and the bots, starts the countdown and respawns food. The modes
 * differ in what being eaten means: in the points race an eaten bot is removed, while in the kills
 * race it waits and returns. Both leave the end of time to ConcludeOrOfferTime and emit their own
 * win signal when it returns true.
 */
#include "game/match/modes/story/race_handlers.h"

#include "game/core/state/local_information.h"
#include "game/hud/results/show_best_score_text.h"
#include "game/match/flow/game_manager.h"
#include "game/match/flow/match_reports.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/story_mode_parameters.h"

namespace nebrix {

using Match = LocalInformation;

RaceHandler::RaceHandler(const ArenaModeParameters& parameters)
    : StandardModeHandler(parameters), _parameters(parameters) {}

int RaceHandler::playersCount() const {
    return _parameters.enemiesCount + 1;
}

void RaceHandler::InitMainObjects(GameManager& manager) {
    CreateClock(manager);
    manager.InitScoresParentObject();
    StartCountdownWithSkinBonus(_parameters.getRoundTime());
    CreateBotLadder(manager, _parameters.enemiesCount);
    manager.InitActiveTask();
    manager.InitContestTasks(false);
}

void RaceHandler::OnEatFoodMath(ObjScore& food) {
    RespawnFood(food, _parameters.timeToRespawnFood);
}

EventData RaceHandler::GetOnStopGameAnalyticsData() const {
    return {{ActionAnalytics::PLACE, RankingPlace()}};
}

void ClassicGameModeHandler::InitMainObjects(GameManager& manager) {
    RaceHandler::InitMainObjects(manager);
    // Switched off after the shared setup, so the player starts the points race unable to eat
    // bots.
    Match::player->IsEatEnemy = false;
}

void ClassicGameModeHandler::OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) {
    // The bot leaves the field for good, unlike in the kills race, where it is put in line to
    // return.
    RemoveHole(eaten);
    ScoreEatenBot(player);
    CheckTasks(false);
}

void ClassicGameModeHandler::OnEnemyEatPlayer(Enemy& killer, PlayerControl&) {
    // The game over goes through the killer, and only if IsPlayerSaved does not step in first.
    if (!IsPlayerSaved(killer)) killer.OnPlayerEatenGameOver();
}

void ClassicGameModeHandler::OnAddScoreByEnemyEatingFood(Enemy&, int) {
    ResortRanking();
    CheckTasks(false);
}

void ClassicGameModeHandler::OnTimerEnd(GameManager& manager) {
    if (ConcludeOrOfferTime(manager)) playerWin.Emit();
}

void ClassicGameModeHandler::OnShowScoreText(ShowScoreText& panel) {
    ShowResultRows(panel, {ResultRow::Place, ResultRow::Points});
}

void ClassicGameModeHandler::OnShowBestScore(ShowBestScoreText& panel) {
    panel.ClassicShowScores();
}

void DeathMatchGameModeHandler::OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) {
    player.StartWaitingRespawnEnemy(eaten);
    ScoreEatenBot(player);
    // The kill is counted before the tasks are checked, so a task about kills sees the new number.
    // The lookup with at adds no entry, so the player must already be in the table.
    ++Match::enemiesKills.at(player);
    CheckTasks(false);
}

void DeathMatchGameModeHandler::OnEnemyEatPlayer(Enemy& killer, PlayerControl& player) {
    _onPlayerKilled(killer, false);
    // The effect is placed with the player's position and size at the moment of death, before the
    // wait for the respawn begins.
    Enemy::CreateDeathEffect(player.node().position(), player.node().localScale());
    GameControllerInstance::WaitRespawnPlayer();
}

void DeathMatchGameModeHandler::OnEnemyEatEnemy(Enemy& eater, Enemy& eaten) {
    eater.StartWaitRespawnEnemy(eaten);
}

int DeathMatchGameModeHandler::GetScoreByEnemyEatingEnemy(Enemy& enemy, int level) {
    constexpr float kObjectsWorth = 3;
    // An eaten hole goes through the same calculation as food, with a worth of 3 objects, so a
    // change to food scoring carries over to kills.
    return GetScoreByEnemyEatingFood(enemy, level, kObjectsWorth);
}

void DeathMatchGameModeHandler::OnAddScoreByEnemyEatingEnemy(Enemy& enemy, int) {
    // This mode ranks by kills, so the count must rise before the re-sort. A bot going from 2
    // kills to 3 would otherwise be placed by its old 2.
    ++Match::enemiesKills.at(enemy);
    ResortRanking();
}

void DeathMatchGameModeHandler::OnTimerEnd(GameManager& manager) {
    if (ConcludeOrOfferTime(manager)) playerWin.Emit();
}

EventData DeathMatchGameModeHandler::GetOnStopGameAnalyticsData() const {
    return {{ActionAnalytics::PLACE, RankingPlace()}, {ActionAnalytics::KILLS, PlayerKills()}};
}

void DeathMatchGameModeHandler::OnShowScoreText(ShowScoreText& panel) {
    ShowResultRows(panel, {ResultRow::Kills, ResultRow::Place, ResultRow::Points});
}

void DeathMatchGameModeHandler::OnShowBestScore(ShowBestScoreText& panel) {
    panel.DeathMatchShowScores();
}

const ScoreTable& DeathMatchGameModeHandler::ranking() const {
    // Returned by reference, so later kills show up without the table being fetched again.
    return Match::enemiesKills;
}

}  // namespace nebrix
