/*
 * Reads figures of the running match, mostly from LocalInformation, and turns them into task
 * progress. The measures keep nothing between calls, so each reflects the match at that moment.
 * CheckProgress and CheckProgressRevert do the writing: they store a measure in the task and
 * finish it once the target is met.
 */
#include "game/progression/tasks/task_conditions.h"

#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/holes/player_clone.h"
#include "game/match/holes/player_control.h"
#include "game/progression/store/progress_extensions.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {
namespace {

using Match = LocalInformation;

int PlayerEntry(const Match::HoleTable<int>& table) {
    const int* value = table.Find(engine::Ref<IEatable>(Match::player));
    // A player without an entry counts as 0.
    return value ? *value : 0;
}

int FoodCount() {
    return static_cast<int>(Match::foodModels.size());
}

template <class Criterion>
bool IsSetAndEqual(Criterion wanted, Criterion actual) {
    // None on the task's side means that it does not ask for this trait. Without the first test it
    // would match any object that lacks the trait too.
    return wanted != Criterion::None && wanted == actual;
}

}  // namespace

int TaskConditions::Kills() {
    return PlayerEntry(Match::enemiesKills);
}

int TaskConditions::Points() {
    return PlayerEntry(Match::scores);
}

int TaskConditions::Percent() {
    // Guards the division below, which drops the fraction instead of rounding: 199 of 200 objects
    // is 99.5 and gives 99.
    if (FoodCount() == 0) return 0;
    return static_cast<int>(static_cast<float>(Match::deadFood) / static_cast<float>(FoodCount()) * 100);
}

int TaskConditions::Place() {
    return GameControllerInstance::GetLocalPlayerPlace();
}

int TaskConditions::PlayersCount() {
    // Counts the keys of the kill table, so a hole is included only if it has an entry there.
    return static_cast<int>(std::ranges::count_if(
        Match::enemiesKills, [](const auto& entry) { return !dynamic_cast<PlayerClone*>(entry.first.get()); }));
}

int TaskConditions::BoosterUses() {
    int uses = 0;
    for (const auto& [type, count] : Match::usedBoosters) uses += count;
    return uses;
}

bool TaskConditions::IsAllAbsorbed() {
    return Match::CalculatePercent() > 99 || Match::deadFood >= FoodCount();
}

bool TaskConditions::IsInTime(int seconds) {
    return Match::roundTime <= static_cast<float>(seconds);
}

bool TaskConditions::IsBoosterActivated(BoosterType type) {
    return std::ranges::find(Match::usableBustersOnGame, type) != Match::usableBustersOnGame.end();
}

bool TaskConditions::IsAnyBoosterActivated() {
    return !Match::usableBustersOnGame.empty();
}

bool TaskConditions::IsSkinUsed(int skinId) {
    return ApplicationController::skinsData().selectedSkin == skinId;
}

bool TaskConditions::IsObjectMatch(const ObjectType& wanted, const ObjectType& eaten) {
    return IsSetAndEqual(wanted.baseGroup, eaten.baseGroup) || IsSetAndEqual(wanted.baseColor, eaten.baseColor) ||
           IsSetAndEqual(wanted.baseType, eaten.baseType);
}

bool TaskConditions::CheckProgress(refactored::TaskData& task, int value, bool excluded) {
    const int score = static_cast<uint16_t>(value);
    // An equal figure is skipped only once the task is finished. Before that it must go on, since
    // an exclusion may have been lifted: 10 of 10 stored while excluded is finished by the next
    // call with 10.
    if (score == task.currentScoreTask && TaskDataExtension::IsFinishedTask(task)) return false;
    // The stored figure is capped, so 12 of 10 is kept as 10.
    task.currentScoreTask = std::min(score, task.toFinishScoreTask);
    if (score >= task.toFinishScoreTask && !excluded) TaskDataExtension::FinishTask(task);
    return true;
}

bool TaskConditions::CheckProgressRevert(refactored::TaskData& task, int value, bool excluded) {
    const int score = static_cast<uint16_t>(value);
    if (score == task.currentScoreTask && TaskDataExtension::IsFinishedTask(task)) return false;
    task.currentScoreTask = score;
    // With a target of 4, place 3 finishes the task and place 4 does not. The place is stored
    // uncapped above, as one worse than the target is still the real standing.
    if (score < task.toFinishScoreTask && !excluded) TaskDataExtension::FinishTask(task);
    return true;
}

}  // namespace nebrix
