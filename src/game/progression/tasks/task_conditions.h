#pragma once

#include <cstdint>

namespace nebrix {

struct ObjectType;
enum class BoosterType : uint8_t;
namespace refactored {
struct TaskData;
}

/// What the task checks measure of the running match, and the two rules that turn a measure into progress.
class TaskConditions {
public:
    static int Kills();
    static int Points();
    /// Of the location's objects, cut to a whole number.
    static int Percent();
    static int Place();
    /// The holes of the match, without the player's clones.
    static int PlayersCount();
    /// Counts super boosters too.
    static int BoosterUses();
    static bool IsAllAbsorbed();
    static bool IsInTime(int seconds);
    /// Super boosters do not count for these two.
    static bool IsBoosterActivated(BoosterType type);
    static bool IsAnyBoosterActivated();
    static bool IsSkinUsed(int skinId);
    /// Any one of the task's group, colour and base kind is enough.
    static bool IsObjectMatch(const ObjectType& wanted, const ObjectType& eaten);

    /// Each stores the low 16 bits of the value, and answers whether the task changed. Unless it is `excluded`, the
    /// first finishes a task at its target or above, and the second, which is for places, strictly below it.
    static bool CheckProgress(refactored::TaskData& task, int value, bool excluded = false);
    static bool CheckProgressRevert(refactored::TaskData& task, int value, bool excluded = false);
};

}  // namespace nebrix
