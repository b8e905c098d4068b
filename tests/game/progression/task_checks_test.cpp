/*
 * Drives the task checks through hand-built match states, then tests how finished tasks are
 * announced and how tasks are worded. A task written as design text is parsed into a slot of the
 * shared task table, Finishes copies a Situation into the static match data, and the check for the
 * task's kind marks that slot finished or leaves it. Because the match data is global, a match has
 * to be started first, and each run writes its values over those of the run before.
 */
#include "engine/base/time.h"
#include "engine/ui/label.h"
#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/progression/tasks/game_task_controller.h"
#include "game/progression/tasks/in_game_task_data.h"
#include "game/progression/tasks/task_name_connector.h"
#include "support/match.h"

namespace nebrix {
namespace {

using Match = LocalInformation;

/// What the match looks like when the task is checked. By default the player leads a match that has just ended.
struct Situation {
    bool ended = true;
    int points = 100;
    int botPoints = 0;
    int kills = 0;
    int botKills = 0;
    // Counted from 0: the table below takes the last index of scoreInLevel as the top level.
    int level = 0;
    bool ateAll = false;
    float seconds = 30;
    std::vector<BoosterType> boosters{};
    bool wasKilled = false;
    bool bossKilled = false;
    // Objects in the order they are eaten, each in the notation that Object parses.
    std::vector<const char*> eaten{};
};

// One task with a match that must finish it and a match that must not.
struct Case {
    const char* task;
    Situation met;
    Situation missed;
};

// Puts the task into the slot and returns the slot itself, not a copy, so a caller sees what a
// check later writes there. The parser expects a whole design line, hence the added reward of 1
// gem. A second call for the same slot replaces the task along with its finished mark.
refactored::TaskData& SetTask(int slot, std::string_view text) {
    const auto design = engine::LoadValue<TaskData>(engine::DataNode::Parse(fmt::format("{} > 1 gems", text), "task"));
    return MapsDataBase::GetTask(slot) = refactored::TaskData::FromDesign(design);
}

// Takes one name, such as cows, or several in brackets, such as [animals, black], which describe a
// single object by more than one criterion.
ObjectType Object(const char* names) {
    return engine::LoadValue<ObjectType>(engine::DataNode::Parse(names, "object"));
}

// Returns whether the task ends up finished in slot 0. It needs a running match with at least one
// enemy, since the first one plays the bot.
bool Finishes(const char* text, const Situation& match) {
    const engine::Ref<IEatable> player = Match::player;
    const engine::Ref<IEatable> bot = Match::enemies.front();
    Match::scores = {{player, match.points}, {bot, match.botPoints}};
    Match::enemiesKills = {{player, match.kills}, {bot, match.botKills}};
    Match::playerLevel = match.level;
    Match::deadFood = match.ateAll ? static_cast<int>(Match::foodModels.size()) : 0;
    // With both percentages at 0, a LocationPercent task can be met only through the count of
    // eaten food set above.
    Match::percent = Match::previousPercent = 0;
    Match::roundTime = match.seconds;
    // All the eaten objects count as eaten within the last second, so two cows reach
    // CollectObjectsPerSec 2 and one does not.
    Match::collectedObjectsPerLastSecondAmount = static_cast<int>(match.eaten.size());
    Match::usableBustersOnGame = match.boosters;
    // Emptied before the uses are reported, or boosters of an earlier run would count here too.
    // Each entry is reported once, so Speed listed twice meets UseBooster 2.
    Match::usedBoosters.clear();
    for (const BoosterType type : match.boosters) Match::gameTaskController->OnBoosterUsed(type);
    InGameTaskData::SetPlayerWasKilled(match.wasKilled);
    InGameTaskData::SetIsBossKilled(match.bossKilled);
    InGameTaskData::AddContestTarget(0, bot);

    const refactored::TaskData& task = SetTask(0, text);
    const TaskCheckers::Check check = TaskCheckers::GetCheck(task.taskType);
    // Each object gets its own call, as a bite would, with the match not yet over.
    for (const char* names : match.eaten) {
        const ObjectType object = Object(names);
        check(0, &object, false, false);
    }
    // The two closing calls carry no object and differ only in the third argument, so a kind that
    // answers to just one of its values is still reached.
    check(0, nullptr, true, match.ended);
    check(0, nullptr, false, match.ended);
    return task.isFinished;
}

TEST(TaskChecks, EveryKindTellsAMetGoalFromAMissedOne) {
    harness::StartMatch(GameModeTypes::Classic, harness::Goal::OutOfReach);
    using enum BoosterType;
    // The last valid index, so top meets MaximumHoleLevel and top - 1 just misses it.
    const int top = static_cast<int>(ApplicationController::gameController->scoreInLevel.size()) - 1;
    // In running the player leads 100 to 0 but the match goes on; in second it has ended with the
    // bot ahead, 200 to 100.
    const Situation running{.ended = false}, second{.botPoints = 200}, all{.ateAll = true};
    // Has the top level and all the food, so that in the combined tasks only the use of Freeze can
    // be the reason for a miss.
    const Situation froze{.level = top, .ateAll = true, .boosters = {Freeze}};
    // Uses a booster other than Freeze: it meets the tasks that forbid Freeze and misses those
    // that forbid boosters altogether.
    const Situation sped{.ateAll = true, .boosters = {Speed}};
    // Several rows sit on a limit. For 2 white animals, a black animal and a white car both count,
    // while a plain animal and a plain car give only 1. A time of 30 seconds meets a limit of 30
    // and 30.5 misses it. A tie of 2 kills to 2 is enough against the bot. The score of 65536 + 99
    // has to miss 100 points: its low 16 bits hold 99.
    const Case cases[] = {
        {"AbsorbObjects 2 white animals",
         {.eaten = {"[animals, black]", "[cars, white]"}},
         {.eaten = {"animals", "cars"}}},
        {"AbsorbEnemies 2", {.kills = 2}, {.kills = 1}},
        {"LocationPercent 50", all, {}},
        {"UniqueObject Windmill", {.eaten = {"Windmill"}}, {.eaten = {"Church", "cows"}}},
        {"CompleteOnRating 2", running, second},
        {"FirstPlace", {}, running},
        {"WithoutBooster Freeze", sped, froze},
        {"WithoutBoosters", {}, sped},
        {"MaximumHoleLevel", {.level = top}, {.level = top - 1}},
        {"YouCannotBeAbsorbed", {}, {.wasKilled = true}},
        {"FirstPlace_WithoutBoosters", {}, sped},
        {"FirstPlace_WithoutBooster Freeze", sped, froze},
        {"MaximumHoleLevel_WithoutAbsorbingEnemies", {.level = top}, {.kills = 1, .level = top}},
        {"MaximumHoleLevel_WithoutBoosters", {.level = top}, froze},
        {"FirstPlace_UseSkin skin=0", {}, second},
        {"LocationPercent_WithoutBoosters 50", all, sped},
        {"LocationPercent_WithoutBooster 50 Freeze", sped, froze},
        {"LocationPercent_UseSkin 50 skin=0", all, {}},
        {"OneVsOneWinOnPoints", {}, second},
        {"AbsorbAll_InTheTime 30", all, {.ateAll = true, .seconds = 30.5f}},
        {"AbsorbAll_InTheTime_WithoutBoosters 30", all, sped},
        {"AbsorbAll_InTheTime_WithoutBooster 30 Freeze", sped, froze},
        {"AbsorbAll_WithoutBoosters", all, sped},
        {"AbsorbAll_WithoutBooster Freeze", sped, froze},
        {"AbsorbAll_InTheTime_UseSkin 30 skin=0", all, {}},
        {"AbsorbAll_UseSkin skin=0", all, {}},
        {"WinningOnPoints", {}, {.bossKilled = true}},
        {"AbsorbBoss", {.bossKilled = true}, {}},
        {"CollectPoints 100", {}, {.points = 65536 + 99}},
        {"UseBooster 2", {.boosters = {Speed, Speed}}, sped},
        {"FirstPlace_WithoutKills", {}, {.kills = 1}},
        {"CollectObjects 2", {.eaten = {"cows", "cars"}}, {.eaten = {"cows"}}},
        {"FirstPlace_UseBoosters 1", sped, {.ended = false, .boosters = {Speed}}},
        {"FirstPlace_AbsorbEnemies 1", {.kills = 1}, {.botPoints = 200, .kills = 1}},
        {"FirstPlace_CollectPoints 100", {}, second},
        {"FirstPlace_CollectObjects 1", {.eaten = {"cows"}}, {.botPoints = 200, .eaten = {"cows"}}},
        {"DontEatUniqueObject Windmill", {.eaten = {"Church"}}, {.eaten = {"Windmill"}}},
        {"CollectObjectsPerSec 2", {.eaten = {"cows", "cows"}}, {.eaten = {"cows"}}},
        {"MoreKillsThanBotX bot=0", {.kills = 2, .botKills = 2}, {.kills = 2, .botKills = 3}},
        {"MorePointsThanBotX bot=0", {}, running},
    };
    // Only the number of rows is compared, so each row must use a different kind. A new TaskType
    // fails here until it gets a row.
    ASSERT_EQ(std::size(cases), engine::EnumValues<TaskType>().size());
    for (const Case& it : cases) {
        EXPECT_TRUE(Finishes(it.task, it.met)) << it.task;
        // Runs straight after the met case, so it also shows that a finished mark does not carry
        // over.
        EXPECT_FALSE(Finishes(it.task, it.missed)) << it.task;
    }
    // The same match finishes this task with skin=0, so the skin alone decides.
    EXPECT_FALSE(Finishes("AbsorbAll_UseSkin skin=1", all));
    // A value without a kind yields an empty check, which tests as false instead of being
    // callable.
    EXPECT_FALSE(TaskCheckers::GetCheck(static_cast<TaskType>(40)));
}

TEST(TaskChecks, TwoTasksMetByOneBiteAreAnnouncedInTurn) {
    harness::StartMatch(GameModeTypes::Classic, harness::Goal::OutOfReach);
    // Both slots hold the same goal, so one Windmill finishes the two tasks together.
    SetTask(1, "UniqueObject Windmill");
    SetTask(2, "UniqueObject Windmill");
    GameTaskController& tasks = *Match::gameTaskController;
    tasks.PostResetActor();
    // The messages must still vanish in the runs below, so their time on screen cannot depend on
    // the time scale.
    engine::Time::SetScale(0);
    const auto shownMessages = [] {
        return std::ranges::count_if(Match::mainCanvas->children(),
                                     [](engine::Node* it) { return it->name() == "TaskDone" && it->IsActive(); });
    };

    const ObjectType windmill = Object("Windmill");
    // The first refresh shows one message although both goals are met, the second refresh shows
    // the other, and the third has nothing left to announce.
    for (const int expected : {1, 1, 0}) {
        tasks.RefreshProgressTasks(&windmill, false, false);
        EXPECT_EQ(shownMessages(), expected);
        harness::RunSeconds(2.2f);
        EXPECT_EQ(shownMessages(), 0);
    }
}

TEST(TaskNames, EveryKindObjectAndStoryTaskIsWorded) {
    std::vector<TaskGoal> tasks;
    for (const TaskType type : engine::EnumValues<TaskType>()) {
        // The object carries both a group and a unique name, so kinds worded by either have
        // something to fill in.
        tasks.push_back({.taskType = type, .typeObject = Object("[cows, Windmill]"), .reward = {}});
    }
    // Adds one task per value of a criterion, with the object's other criteria left at their
    // defaults, so each value is worded by itself.
    const auto addEach = [&]<class Criterion>(TaskType type, Criterion ObjectType::*criterion) {
        for (const Criterion value : engine::EnumValues<Criterion>()) {
            // None stands for no criterion and would leave the task without an object to name.
            if (value == Criterion::None) continue;
            tasks.emplace_back().taskType = type;
            tasks.back().typeObject.*criterion = value;
        }
    };
    addEach(TaskType::AbsorbObjects, &ObjectType::baseGroup);
    addEach(TaskType::AbsorbObjects, &ObjectType::baseColor);
    addEach(TaskType::AbsorbObjects, &ObjectType::baseType);
    addEach(TaskType::UniqueObject, &ObjectType::uniqueObjectType);
    for (const MapData& map : GlobalGameData::LoadFromResources().GetMaps()) {
        for (const LevelData& level : map.levels)
            tasks.insert(tasks.end(), level.levelTasks.begin(), level.levelTasks.end());
    }

    // One label serves all the tasks, so each call has to replace the wording of the one before.
    engine::Label& label = harness::Spawn("Label: {}").Require<engine::Label>();
    for (const TaskGoal& task : tasks) {
        TaskNameConnector::ChangeTaskName(task, label);
        EXPECT_TRUE(engine::Localization::HasTerm(label.term())) << label.term();
        // A trailing space or a remaining brace means that a placeholder was filled with nothing
        // or not at all.
        EXPECT_FALSE(label.text().ends_with(' ') || label.text().find('{') != std::string::npos) << label.text();
    }

    TaskGoal timed;
    timed.taskType = TaskType::AbsorbAll_InTheTime_WithoutBooster;
    // 69 seconds are 1 minute and 9 seconds, and the seconds are padded to two digits: 1:09.
    timed.toFinishScoreTask = 69;
    timed.unavailableBooster = BoosterType::Magneto;
    TaskNameConnector::ChangeTaskName(timed, label);
    EXPECT_EQ(label.text(), "Swallow everything within 1:09 without the booster Magnet");
}

}  // namespace
}  // namespace nebrix
