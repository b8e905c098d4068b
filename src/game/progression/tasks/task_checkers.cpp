/*
 * Decides, for one task at a time, whether the running match finishes it or moves it forward.
 * GetCheck hands out a callable bound to a task type; each call builds a short-lived Evaluation,
 * which looks up the task of the slot and lets Run pick the rule. Yes-or-no rules go through
 * FinishWhen, while counted ones mostly go through Progress, which stores the figure as well.
 * Rules that depend on the final standing need a last call with the match marked as ended, as they
 * cannot finish a task before that.
 */
#include "game/progression/tasks/task_checkers.h"

#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/in_game_task_data.h"
#include "game/progression/tasks/task_conditions.h"

namespace nebrix {
namespace {

using Is = TaskConditions;

/// One evaluation of one task. Every rule answers whether the task changed.
class Evaluation {
public:
    Evaluation(int slot, const ObjectType* eaten, bool ignoreFood, bool hasEnded)
        : _task(MapsDataBase::GetTask(slot)),
          _slot(slot),
          _eaten(eaten),
          _ignoreFood(ignoreFood),
          _hasEnded(hasEnded) {}

    bool Run(TaskType type);

private:
    bool HasWon() const { return _hasEnded && Is::Place() == 1; }
    /// Before the first bite every hole ties for first place, which earns no place.
    bool HasScored() const { return Is::Points() > 0; }
    bool UsedAny() const { return Is::IsAnyBoosterActivated(); }
    bool UsedForbidden() const { return Is::IsBoosterActivated(_task.unavailableBooster); }
    bool WearsSkin() const { return Is::IsSkinUsed(_task.skinDataId); }
    // The target of a timed task is a number of seconds, not an amount: 90 passes while the round
    // time is at most 90.
    bool AbsorbedAllInTime() const { return Is::IsAllAbsorbed() && Is::IsInTime(_task.toFinishScoreTask); }
    bool AteNamedObject() const {
        // A check can run without a bite, hence the null test. IsUnique comes before the
        // comparison so that equality alone cannot meet a task that names no such object.
        return _eaten && _task.typeObject.IsUnique() && _eaten->uniqueObjectType == _task.typeObject.uniqueObjectType;
    }

    // The answer is the condition itself, not a comparison with the earlier state, so it is true
    // on each call for which the rule holds.
    bool FinishWhen(bool condition) {
        if (condition) TaskDataExtension::FinishTask(_task);
        return condition;
    }

    // `excluded` bars only the finish. The figure is stored either way, so the counter keeps
    // moving while a side condition is unmet.
    bool Progress(int value, bool excluded = false) { return Is::CheckProgress(_task, value, excluded); }

    bool CountMatchingObject() {
        if (!_eaten || _ignoreFood) return false;
        if (Is::IsObjectMatch(_task.typeObject, *_eaten)) TaskDataExtension::NextStage(_task);
        // Compared after NextStage, so that the bite that reaches the target also finishes the
        // task.
        FinishWhen(_task.currentScoreTask >= _task.toFinishScoreTask);
        return true;
    }

    // Without an eaten object the stored count is evaluated again unchanged, which lets a win
    // finish the task. With a target of 50 the count stays at 50 while excluded, and the closing
    // call passes 50 once more, now without the exclusion.
    bool CountAnyObject(bool excluded = false) {
        return !_ignoreFood && Progress(_task.currentScoreTask + (_eaten ? 1 : 0), excluded);
    }

    bool SpareNamedObject() {
        if (_ignoreFood) return false;
        // A failure sticks, because the old flag is carried over. Without one the task still waits
        // for the end, as the named object could be eaten until then.
        _task.isFailed = _task.isFailed || AteNamedObject();
        return FinishWhen(_hasEnded && !_task.isFailed);
    }

    bool GrowToLastLevel(bool excluded = false) {
        // Levels count from 0, so the last one is one less than the number of entries: 10 entries
        // give a target of 9. It has to be set before Progress compares the player's level with
        // it.
        _task.toFinishScoreTask = static_cast<int>(ApplicationController::gameController->scoreInLevel.size()) - 1;
        return Progress(LocalInformation::playerLevel, excluded);
    }

    /// Once the bot is eaten, its last figure stays the target.
    bool OutdoBot(const LocalInformation::HoleTable<int>& table, int own) {
        const engine::Ref<IEatable>* bot = InGameTaskData::TryGetContestTasksTarget(_slot);
        if (const int* figure = bot ? table.Find(*bot) : nullptr) {
            // Cut to 16 bits just as CheckProgress cuts the player's own figure, so that both
            // sides of the comparison have the same range.
            _task.toFinishScoreTask = static_cast<uint16_t>(*figure);
        }
        // The lead can change hands until the end, so earlier calls only store the player's
        // figure.
        return Progress(own, !_hasEnded);
    }

    // A reference, so the rules write straight into the task that GetTask returned.
    refactored::TaskData& _task;
    int _slot;
    const ObjectType* _eaten;
    bool _ignoreFood;
    bool _hasEnded;
};

// Side conditions come in two forms. Joined to the condition of FinishWhen, they hold the whole
// task back; passed inverted as `excluded`, they let the figure be stored and block only the
// finish. A value outside the enum falls out of the switch and answers false.
bool Evaluation::Run(TaskType type) {
    using enum TaskType;
    // clang-format off
    switch (type) {
        case AbsorbObjects:         return CountMatchingObject();
        case UniqueObject:          return FinishWhen(!_ignoreFood && AteNamedObject());
        case DontEatUniqueObject:   return SpareNamedObject();
        case CollectObjects:        return CountAnyObject();
        // This is the catch of the last second, not a running total, so the stored progress can
        // fall again.
        case CollectObjectsPerSec:  return !_ignoreFood && Progress(LocalInformation::collectedObjectsPerLastSecondAmount);
        case CollectPoints:         return Progress(Is::Points());
        case AbsorbEnemies:         return Progress(Is::Kills());
        case AbsorbBoss:            return FinishWhen(InGameTaskData::GetIsBossKilled());
        case UseBooster:            return Progress(Is::BoosterUses());
        case CompleteOnRating:      return Is::CheckProgressRevert(_task, Is::Place(), !HasScored());
        case WithoutBooster:        return FinishWhen(_hasEnded && !UsedForbidden());
        case WithoutBoosters:       return FinishWhen(_hasEnded && !UsedAny());
        case YouCannotBeAbsorbed:   return FinishWhen(_hasEnded && !InGameTaskData::GetPlayerWasKilled());
        case MoreKillsThanBotX:     return OutdoBot(LocalInformation::enemiesKills, Is::Kills());
        case MorePointsThanBotX:    return OutdoBot(LocalInformation::scores, Is::Points());

        case FirstPlace:                  return FinishWhen(HasWon());
        case FirstPlace_WithoutBoosters:  return FinishWhen(HasWon() && !UsedAny());
        case FirstPlace_WithoutBooster:   return FinishWhen(HasWon() && !UsedForbidden());
        case FirstPlace_UseSkin:          return FinishWhen(HasWon() && WearsSkin());
        case FirstPlace_WithoutKills:     return FinishWhen(HasWon() && Is::Kills() == 0);
        case FirstPlace_UseBoosters:      return Progress(Is::BoosterUses(), !HasWon());
        case FirstPlace_AbsorbEnemies:    return Progress(Is::Kills(), !HasWon());
        case FirstPlace_CollectPoints:    return Progress(Is::Points(), !HasWon());
        case FirstPlace_CollectObjects:   return CountAnyObject(!HasWon());
        case OneVsOneWinOnPoints:         return FinishWhen(HasWon() && Is::PlayersCount() == 2);
        // The boss must not have been killed, which keeps this win apart from AbsorbBoss.
        case WinningOnPoints:             return FinishWhen(HasWon() && !InGameTaskData::GetIsBossKilled());

        case MaximumHoleLevel:                          return GrowToLastLevel();
        // One kill bars the finish, but a task finished before it is not taken back here.
        case MaximumHoleLevel_WithoutAbsorbingEnemies:  return GrowToLastLevel(Is::Kills() != 0);
        case MaximumHoleLevel_WithoutBoosters:          return GrowToLastLevel(UsedAny());

        case LocationPercent:                  return Progress(Is::Percent());
        case LocationPercent_WithoutBoosters:  return Progress(Is::Percent(), UsedAny());
        case LocationPercent_WithoutBooster:   return Progress(Is::Percent(), UsedForbidden());
        case LocationPercent_UseSkin:          return Progress(Is::Percent(), !WearsSkin());

        case AbsorbAll_InTheTime:                  return FinishWhen(AbsorbedAllInTime());
        case AbsorbAll_InTheTime_WithoutBoosters:  return FinishWhen(AbsorbedAllInTime() && !UsedAny());
        case AbsorbAll_InTheTime_WithoutBooster:   return FinishWhen(AbsorbedAllInTime() && !UsedForbidden());
        case AbsorbAll_InTheTime_UseSkin:          return FinishWhen(AbsorbedAllInTime() && WearsSkin());
        case AbsorbAll_WithoutBoosters:            return FinishWhen(Is::IsAllAbsorbed() && !UsedAny());
        case AbsorbAll_WithoutBooster:             return FinishWhen(Is::IsAllAbsorbed() && !UsedForbidden());
        case AbsorbAll_UseSkin:                    return FinishWhen(Is::IsAllAbsorbed() && WearsSkin());
    }
    // clang-format on
    return false;
}

}  // namespace

TaskCheckers::Check TaskCheckers::GetCheck(TaskType type) {
    // Relies on MorePointsThanBotX being the last type. Past it the returned function is empty,
    // and calling an empty std::function throws, so callers have to test it first.
    if (type > TaskType::MorePointsThanBotX) return {};
    // Only the type is captured. The task is looked up on each call, so one callable serves
    // whichever slot it is given.
    return [type](int taskId, const ObjectType* thisType, bool ignoreFoodTasks, bool hasGameEnded) {
        return Evaluation(taskId, thisType, ignoreFoodTasks, hasGameEnded).Run(type);
    };
}

}  // namespace nebrix
