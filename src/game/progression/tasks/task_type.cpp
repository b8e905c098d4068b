/*
 * Sorts the task types into those with a counter and those without.
 */
#include "game/progression/tasks/task_type.h"

namespace nebrix {

bool TaskTypeExtension::IsTaskHaveProgress(TaskType type) {
    using enum TaskType;
    switch (type) {
        case AbsorbObjects:
        case AbsorbEnemies:
        case LocationPercent:
        case UniqueObject:
        case MaximumHoleLevel:
        case MaximumHoleLevel_WithoutAbsorbingEnemies:
        case MaximumHoleLevel_WithoutBoosters:
        case LocationPercent_WithoutBoosters:
        case LocationPercent_WithoutBooster:
        case LocationPercent_UseSkin:
        case CollectPoints:
        case UseBooster:
        case CollectObjects:
        case FirstPlace_UseBoosters:
        case FirstPlace_AbsorbEnemies:
        case FirstPlace_CollectPoints:
        case FirstPlace_CollectObjects:
        case CollectObjectsPerSec:
        case MoreKillsThanBotX:
        case MorePointsThanBotX: return true;
        // A new type shows no counter until it is listed above. CompleteOnRating belongs here
        // although it stores a figure, since that figure is a place and a lower one is better.
        default: return false;
    }
}

}  // namespace nebrix
