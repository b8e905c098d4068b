/*
 * Supplies the default reactions to a match's events and the building blocks from which modes
 * assemble their own. A mode steers the defaults by overriding ranking, terms, playerHunting and
 * botHunting. The state of the match lies in LocalInformation, in tables keyed by hole, which
 * these methods change directly. An ending first makes sure that the match still runs, then gives
 * the tasks their last check, and only then lets BroadcastVerdict send Winner or GameOver
 * according to the first task.
 */
#include "game/match/modes/standard_mode_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "game/boosters/bar/create_boosters.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/hud/results/show_score_text.h"
#include "game/hud/scores/pvp_points_bar_controller.h"
#include "game/hud/task_panel/match_status_display.h"
#include "game/hud/tasks/active_task_ui.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/action_scene_context.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_parameters.h"
#include "game/progression/locations.h"
#include "game/progression/tasks/game_task_controller.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

constexpr float TO_FINISH_PERCENT = 99;
constexpr int kMaxFloatingScores = 30;

// The first bot gets the slowest speed, and the others climb towards slowest plus span without
// reaching it.
struct SpeedLadder {
    float span;
    float slowest;
};

SpeedLadder LadderOf(Locations location) {
    if (location == Locations::House) return {6, 0.5f};
    if (location == Locations::Candy) return {10, 1};
    return {15, 1};
}

// The first entry of the sorted scores is the king. An empty list has no front to read, so nothing
// is sent.
void Crown(const SortedScores& sorted) {
    if (!sorted.empty()) Messenger::Broadcast(GameEvents::ChangeKing, *sorted.front().first);
}

}  // namespace

void StandardModeHandler::OnPlayerUpdate(PlayerControl& player) {
    const Hunting hunting = playerHunting();
    const bool hunts = hunting == Hunting::Always || (hunting == Hunting::WhenAllowed && player.IsEatEnemy);
    // Runs with or without autoplay, unlike the automatic search for an enemy further down.
    if (hunts) player.FindClosestEnemy();
    if (!player.IsAutoplay()) {
        // Clears the automatic targets at every update under manual control, so that none is left
        // over from autoplay.
        player.ResetAutoObjects();
        return;
    }
    player.AutoFindClosestFood();
    if (hunts) player.AutoFindClosestEnemy();
    player.AutoFindController();
}

void StandardModeHandler::OnPlayerScoreAddReaction(PlayerControl&) {
    ResortRanking();
    RefreshTaskWidget();
}

void StandardModeHandler::CheckRewardBooster() {
    ActionSceneContext::instance->createBoosters->CreateSuperBoosterFromOrder();
}

// The size follows from the target the bot already has, before any new search. A bot as target
// counts with its level as its size. With no target both casts give null and the size stays as it
// was.
void StandardModeHandler::OnEnemyFindTarget(Enemy& enemy) {
    if (const auto* food = dynamic_cast<const ObjScore*>(enemy.closest())) enemy.SetFoodSize(food->size());
    if (const auto* bot = dynamic_cast<const Enemy*>(enemy.closest()))
        enemy.SetFoodSize(static_cast<float>(bot->level()));
    const Hunting hunting = botHunting();
    if (hunting == Hunting::Always || (hunting == Hunting::WhenAllowed && enemy.isEatEnemies()))
        enemy.FindClosestEnemy();
}

void StandardModeHandler::OnEnemyEatPlayer(Enemy& killer, PlayerControl&) {
    // IsPlayerSaved also starts the killer's wait, so it has to be called even where the outcome
    // seems clear.
    if (!IsPlayerSaved(killer)) OfferLastChance(killer);
}

void StandardModeHandler::OnEnemyEatEnemy(Enemy&, Enemy& eaten) {
    RemoveHole(eaten);
}

void StandardModeHandler::OnResortScores(const SortedScores& sorted) {
    if (isNeedChangeKing()) Crown(sorted);
}

void StandardModeHandler::OnLeaderboardGetFirstPlace(const SortedScores& sorted, const ScoreTable&) {
    if (isNeedChangeKing()) Crown(sorted);
}

int StandardModeHandler::GetAdditionalZintsCount() const {
    return CoinsForScore();
}

void StandardModeHandler::OnEnableWinForm(PvpPointsBarController& bar) {
    bar.SetScores(ranking());
}

void StandardModeHandler::UpdateMatchStatus(MatchStatusDisplay& display) {
    display.SetModeNameTerm(terms().name);
    display.SetModeDescriptionTerm(terms().description);
}

const ScoreTable& StandardModeHandler::ranking() const {
    return Match::scores;
}

// Divides the span evenly and adds one speed for each bot before the bots are created. Five bots
// on Candy have a step of 10 / 5 = 2 and get 1, 3, 5, 7 and 9.
void StandardModeHandler::CreateBotLadder(GameManager& manager, int count) {
    const SpeedLadder ladder = LadderOf(App::gameController->location);
    const float step = ladder.span / static_cast<float>(count);
    for (int i = 0; i < count; ++i) Match::enemiesSpeed.push_back(ladder.slowest + step * static_cast<float>(i));
    manager.CreateEnemies(count);
}

void StandardModeHandler::CreateClock(GameManager& manager) {
    manager.InitTimeObject();
    manager.InitLastTimeObject();
}

void StandardModeHandler::StartCountdownWithSkinBonus(int seconds) {
    // The factor is a float, in which 1.05 x 120 falls just short of 126.
    constexpr double kSlack = 1e-3;
    // The cast drops the fraction, so the slack only lifts a product that is a hair below a whole
    // number: 125.99999 becomes 126, while 90 x 1.05 = 94.5 still gives 94.
    Match::actionTimer->StartTimer(static_cast<int>(seconds * double{BoostersController::Time()} + kSlack));
}

void StandardModeHandler::ResortRanking() const {
    GameControllerInstance::ResortScores(ranking());
}

int StandardModeHandler::RankingPlace() const {
    return GameControllerInstance::GetPlayerPlace(ranking()) + 1;
}

void StandardModeHandler::RefreshTaskWidget() {
    if (!App::isDzen && Match::activeTaskUI) Match::activeTaskUI->UpdateTasks();
}

void StandardModeHandler::RespawnFood(ObjScore& food, int seconds) {
    // The two bounds lie a fifth below and above the given time: 10 seconds give 8 and 12.
    food.RespawnFood(0.8f * static_cast<float>(seconds), 1.2f * static_cast<float>(seconds));
}

// Leaving both tables is what takes a hole out of play, since their entries are used to count and
// find the remaining holes. Only a bot has its object disabled here; for another kind of hole the
// caller has to see to that.
void StandardModeHandler::RemoveHole(IEatable& hole) {
    Match::enemiesKills.Remove(hole);
    Match::enemiesLevels.Remove(hole);
    if (auto* bot = dynamic_cast<Enemy*>(&hole)) bot->DisableObject();
}

void StandardModeHandler::ScoreEatenBot(PlayerControl& player, int factor) {
    const auto level = static_cast<size_t>(player.tempEnemyScoreLevel());
    Match::scores.at(player) += App::gameController->scoreEatEnemy.at(level) * factor;
    // The limit holds back only the floating text. The score has been added by then, and the text
    // gets the same factor.
    if (Match::addScoreParentGO->childCount() <= kMaxFloatingScores) player.StartWaitingScoreAddText(factor);
}

bool StandardModeHandler::IsPlayerSaved(Enemy& killer) {
    // The wait starts before the answer is known, so the killer waits even if the player is let
    // off.
    killer.StartWaitingSavePlayer();
    return _onPlayerKilled(killer, true);
}

void StandardModeHandler::AnnounceField() {
    // The table has an entry for the player too, so one is taken off to give the number of rivals.
    Messenger::Broadcast(GameEvents::ChangeRoyalBattleEnemiesText, static_cast<int>(Match::enemiesKills.size()) - 1);
    Messenger::Broadcast(GameEvents::ChangeRoyalBattleKillsText, PlayerKills());
}

int StandardModeHandler::PlayerKills() {
    return Match::enemiesKills.at(Match::player);
}

bool StandardModeHandler::IsMatchRunning() {
    return Match::gameManagerComp && Match::gameManagerComp->isRunning();
}

bool StandardModeHandler::Conclude() {
    if (!IsMatchRunning()) return false;
    CheckTasks(true);
    return BroadcastVerdict();
}

// Looks for a tie only when the goal is met; a missed goal goes straight to the verdict.
bool StandardModeHandler::ConcludeOnTime(GameManager& manager) {
    if (!IsMatchRunning()) return false;
    CheckTasks(true);
    if (CheckIsFirstTaskFinished()) manager.CheckEndGameTie(ranking());
    return BroadcastVerdict();
}

bool StandardModeHandler::ConcludeOrOfferTime(GameManager& manager) {
    if (!IsMatchRunning()) return false;
    CheckTasks(true);
    if (CheckIsFirstTaskFinished()) {
        manager.CheckEndGameTie(ranking());
    } else if (manager.IsNeedAdditionalTime()) {
        manager.CreateAdditionalTimer();
        // No verdict is sent and the match goes on, so false from this method doesn't always mean
        // a loss.
        return false;
    }
    return BroadcastVerdict();
}

bool StandardModeHandler::IsCleared() {
    // Exactly 99 percent is not enough for the first test. The second goes by the number of eaten
    // objects, and cmp_greater_equal compares it with the unsigned size without a sign conversion.
    return Match::CalculatePercent() > TO_FINISH_PERCENT ||
           std::cmp_greater_equal(Match::deadFood, Match::foodModels.size());
}

bool StandardModeHandler::ConcludeIfCleared() {
    if (!IsCleared() || !IsMatchRunning()) return false;
    CheckTasks(true);
    AchievementController::OnEatAll(Match::gameTaskController->timer());
    return BroadcastVerdict();
}

// Half the weighted score is rounded, and its root is cut to a whole number. With a factor of 2
// and a score of 1000, a full share gives the root of 1000, so 31 coins. A share of 0.5 gives the
// root of 500, so 22, because the share is applied under the root.
int StandardModeHandler::CoinsForScore(float share) const {
    const auto score = static_cast<float>(Match::scores.at(Match::player));
    return static_cast<int>(std::sqrt(engine::RoundToInt(share * _commonParameters.zintsMultiplayer * score * 0.5f)));
}

// Sets every row explicitly, so a row left out of the list is hidden. The kills row decides the
// panel's size, and the order is set for all five rows, shown or not.
void StandardModeHandler::ShowResultRows(ShowScoreText& panel, std::initializer_list<ResultRow> rows, bool hasDivider) {
    using enum ResultRow;
    const auto has = [&](ResultRow row) { return std::ranges::find(rows, row) != rows.end(); };
    if (has(Kills)) {
        panel.SetBigArea();
    } else {
        panel.SetSmallArea();
    }
    ShowScoreText::SetObjectState(hasDivider, {panel.deviderGO});
    ShowScoreText::SetObjectState(has(Kills), {panel.kills});
    ShowScoreText::SetObjectState(has(Place), {panel.place});
    ShowScoreText::SetObjectState(has(Percent), {panel.percent, panel.percentTextGO});
    ShowScoreText::SetObjectState(has(Time), {panel.time});
    ShowScoreText::SetObjectState(has(Points), {panel.points});
    ShowScoreText::SetOrderSiblingIndex({panel.kills, panel.place, panel.percent, panel.time, panel.points});
}

// Reads the first task as it stands, so callers must run CheckTasks(true) beforehand.
bool StandardModeHandler::BroadcastVerdict() {
    const bool isWon = CheckIsFirstTaskFinished();
    if (!isWon) engine::Log::Info("GameOver();");
    Messenger::Broadcast(isWon ? GameEvents::Winner : GameEvents::GameOver);
    return isWon;
}

}  // namespace nebrix
