/*
 * Runs a match in which holes drop out until one is left. The table of kills doubles as the list
 * of those still in, so its size drives the counters, the place text and the duel bar. After the
 * player's actions CheckWin updates the place, checks the tasks and ends the match when no rival
 * remains. A hole that reaches the last level while more than two are in play cuts the field down
 * to a duel. Endings go through ForceEnd, except when a duel between two bots leaves the player
 * out.
 */
#include "game/match/modes/story/battle_royale_game_mode_handler.h"

#include <algorithm>

#include "game/core/containers/game_controller.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/hud/results/show_best_score_text.h"
#include "game/hud/scores/pvp_points_bar_controller.h"
#include "game/match/flow/game_manager.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/story_mode_parameters.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

constexpr int kDuellists = 2;

// RemoveHole drops a bot from enemiesLevels, so an entry there marks one that is still playing. An
// empty reference fails before the lookup.
bool IsInPlay(const engine::Ref<Enemy>& enemy) {
    return enemy && Match::enemiesLevels.Contains(engine::Ref<IEatable>(enemy));
}

}  // namespace

BattleRoyaleGameModeHandler::BattleRoyaleGameModeHandler(const ArenaModeParameters& parameters)
    : StandardModeHandler(parameters), _parameters(parameters) {}

int BattleRoyaleGameModeHandler::playersCount() const {
    // The player is the one added to the bots.
    return _parameters.enemiesCount + 1;
}

bool BattleRoyaleGameModeHandler::isNeedPvpLevelBar() const {
    return Match::enemiesKills.size() == kDuellists;
}

void BattleRoyaleGameModeHandler::InitMainObjects(GameManager& manager) {
    CreateField(manager);
    manager.InitContestTasks(true);
    manager.InitActiveTask();
}

void BattleRoyaleGameModeHandler::CreateField(GameManager& manager) const {
    // The counters take the scoreboard's place, but the results go by whether the match has one.
    manager.InitScoresParentObject();
    Match::scoresParent->SetActive(false);
    manager.InitRoyalBattleText();
    CreateBotLadder(manager, _parameters.enemiesCount);
    Match::pvpPointsBar->Inactivate();
}

// The order matters: the hole is removed before AnnounceField, so that the counters show the
// smaller field, and CheckWin comes last because it may end the match. The bot's points count
// double.
void BattleRoyaleGameModeHandler::OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) {
    constexpr int kScoreFactor = 2;
    ++Match::enemiesKills.at(player);
    OnEnemyEaten(eaten);
    RemoveHole(eaten);
    ScoreEatenBot(player, kScoreFactor);
    AnnounceField();
    CheckWin();
}

void BattleRoyaleGameModeHandler::OnPlayerScoreAddReaction(PlayerControl&) {
    ResortRanking();
    CheckWin();
    RefreshTaskWidget();
}

// At the last level only the best-scoring bot stays. The place then becomes 2 and remains open
// until the duel is decided.
void BattleRoyaleGameModeHandler::OnPlayerLevelUp(PlayerControl& player) {
    if (!StartsDuel(player)) return;
    KillAllEnemiesExcept({GetEnemyWithBestScore()});
    UpdatePlayerTopPosition();
    AnnounceField();
}

void BattleRoyaleGameModeHandler::OnEnemyEatPlayer(Enemy& killer, PlayerControl&) {
    if (IsPlayerSaved(killer)) return;
    AchievementController::OnBeenEatenInRoyalBattle();
    OfferLastChance(killer);
}

void BattleRoyaleGameModeHandler::OnEnemyEatEnemy(Enemy&, Enemy& eaten) {
    RemoveHole(eaten);
    CheckTasks(false);
    AnnounceField();
}

// The bot that reached the last level always stays, and the second place in the duel goes to the
// better of the player and the best other bot. If that bot has 500 points and the player 400, the
// two bots remain and the player loses at once. At equal points the player stays in.
void BattleRoyaleGameModeHandler::OnEnemyLevelUp(Enemy& enemy) {
    if (!StartsDuel(enemy)) return;
    Enemy* runnerUp = GetEnemyWithBestScore(&enemy);
    if (runnerUp && Match::scores.at(Match::player) < Match::scores.at(runnerUp)) {
        KillAllEnemiesExcept({&enemy, runnerUp});
        PlayerLose();
    } else {
        KillAllEnemiesExcept({&enemy});
        AnnounceField();
    }
}

void BattleRoyaleGameModeHandler::OnAddScoreByEnemyEatingEnemy(Enemy& enemy, int) {
    // A bot that has already left the table yields null and is not counted.
    if (int* kills = Match::enemiesKills.Find(engine::Ref<IEatable>(enemy))) ++*kills;
}

void BattleRoyaleGameModeHandler::OnAddScoreByEnemyEatingFood(Enemy&, int) {
    CheckTasks(false);
    ResortRanking();
}

void BattleRoyaleGameModeHandler::OnCloneScoreAddReaction() {
    ResortRanking();
    CheckWin();
}

void BattleRoyaleGameModeHandler::OnEatFoodMath(ObjScore& food) {
    RespawnFood(food, _parameters.timeToRespawnFood);
}

void BattleRoyaleGameModeHandler::OnTimerEnd(GameManager&) {
    // With two or fewer left, the scores decide the place instead of the head count: a player who
    // leads the last rival is first, not second. This has to be set before ForceEnd checks the
    // tasks for the last time.
    if (playersCountWithoutClones() <= kDuellists) _playerTopPosition = RankingPlace();
    ForceEnd();
}

// The first test keeps late events from changing the place after the end. The place is updated
// ahead of the tasks, so that they are checked against the current one.
void BattleRoyaleGameModeHandler::CheckWin() {
    if (!IsMatchRunning()) return;
    UpdatePlayerTopPosition();
    CheckTasks(false);
    if (playersCountWithoutClones() <= 1) ForceEnd();
}

void BattleRoyaleGameModeHandler::ForceEnd() {
    // Conclude returns false for a loss and for a match that is already over, so the signal goes
    // out only with a win that was just broadcast.
    if (Conclude()) playerWin.Emit();
}

std::string BattleRoyaleGameModeHandler::GetPlaceText() const {
    // The place is the number of holes still listed, the player included: with five left it reads
    // 5.
    return std::to_string(Match::enemiesKills.size());
}

void BattleRoyaleGameModeHandler::OnShowScoreText(ShowScoreText& panel) {
    ShowResultRows(panel, {ResultRow::Kills, ResultRow::Place, ResultRow::Points}, false);
}

void BattleRoyaleGameModeHandler::OnShowBestScore(ShowBestScoreText& panel) {
    panel.BattleRoyalShowScores();
}

void BattleRoyaleGameModeHandler::OnEnableWinForm(PvpPointsBarController& bar) {
    // The duel is shown in kills, not in the scores that the standard rules pass.
    bar.SetScores(Match::enemiesKills);
}

// The place is normally the number of holes left. It is 1 when no rival remains, and also when the
// player has reached maxPlayerLevel, unless exactly two are left. With five in play, a player at
// that level gets 1 and a smaller one gets 5; in a duel both get 2.
void BattleRoyaleGameModeHandler::UpdatePlayerTopPosition() {
    const int players = playersCountWithoutClones();
    const bool isTopSize = Match::playerLevel >= _parameters.maxPlayerLevel;
    _playerTopPosition = players < kDuellists || (isTopSize && players != kDuellists) ? 1 : players;
}

bool BattleRoyaleGameModeHandler::StartsDuel(IEatable& hole) const {
    const int* level = Match::enemiesLevels.Find(engine::Ref<IEatable>(hole));
    // Levels count from 0, so with ten entries in scoreInLevel the last level is 9. A hole no
    // longer in the table starts nothing, nor does one in a field that is already down to two.
    return level && std::cmp_equal(*level + 1, App::gameController->scoreInLevel.size()) &&
           playersCountWithoutClones() > kDuellists && IsMatchRunning();
}

// Returns null when no bot qualifies. Among equal scores the first in the list wins.
Enemy* BattleRoyaleGameModeHandler::GetEnemyWithBestScore(const Enemy* excluded) {
    Enemy* best = nullptr;
    for (const auto& enemy : Match::enemies) {
        if (!IsInPlay(enemy) || enemy.get() == excluded) continue;
        if (!best || Match::scores.at(enemy) > Match::scores.at(best)) best = enemy.get();
    }
    return best;
}

// Goes through a copy, so that a kill may change Match::enemies without breaking the loop. A null
// among the kept is harmless, since IsInPlay passes no empty reference.
void BattleRoyaleGameModeHandler::KillAllEnemiesExcept(std::initializer_list<const Enemy*> kept) {
    for (const auto& enemy : std::vector(Match::enemies)) {
        if (IsInPlay(enemy) && std::ranges::find(kept, enemy.get()) == kept.end()) KillEnemy(*enemy);
    }
}

void BattleRoyaleGameModeHandler::KillEnemy(Enemy& enemy) {
    // The effect takes its position and scale from the bot, so it is created before RemoveHole
    // disables it.
    Enemy::CreateDeathEffect(enemy.node().position(), enemy.node().localScale());
    RemoveHole(enemy);
}

// Sends GameOver directly instead of going through Conclude, so the loss stands whatever the first
// task says.
void BattleRoyaleGameModeHandler::PlayerLose() {
    OnPlayerEatenGameOver();
    Match::player->OnPlayerEaten();
    Match::player->OnDead();
    Messenger::Broadcast(GameEvents::GameOver);
}

}  // namespace nebrix
