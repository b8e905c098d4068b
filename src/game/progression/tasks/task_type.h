/*
 * Numbers the kinds of task, and the numbers matter beyond this enum. TaskNameConnector uses them
 * as indexes into its table of wordings, so a type moved here must have its row moved too.
 */
#pragma once

#include <cstdint>

namespace nebrix {

/// What a story task asks.
enum class TaskType : uint8_t {
    AbsorbObjects,
    AbsorbEnemies,
    LocationPercent,
    UniqueObject,
    CompleteOnRating,
    FirstPlace,
    WithoutBooster,
    WithoutBoosters,
    MaximumHoleLevel,
    YouCannotBeAbsorbed,
    FirstPlace_WithoutBoosters,
    FirstPlace_WithoutBooster,
    MaximumHoleLevel_WithoutAbsorbingEnemies,
    MaximumHoleLevel_WithoutBoosters,
    FirstPlace_UseSkin,
    LocationPercent_WithoutBoosters,
    LocationPercent_WithoutBooster,
    LocationPercent_UseSkin,
    OneVsOneWinOnPoints,
    AbsorbAll_InTheTime,
    AbsorbAll_InTheTime_WithoutBoosters,
    AbsorbAll_InTheTime_WithoutBooster,
    AbsorbAll_WithoutBoosters,
    AbsorbAll_WithoutBooster,
    AbsorbAll_InTheTime_UseSkin,
    AbsorbAll_UseSkin,
    WinningOnPoints,
    AbsorbBoss,
    CollectPoints,
    UseBooster,
    FirstPlace_WithoutKills,
    CollectObjects,
    FirstPlace_UseBoosters,
    FirstPlace_AbsorbEnemies,
    FirstPlace_CollectPoints,
    FirstPlace_CollectObjects,
    DontEatUniqueObject,
    CollectObjectsPerSec,
    MoreKillsThanBotX,
    // Has to stay last: GetCheck takes it as its upper bound and the table of wordings derives its
    // expected size from it. A type added behind it needs both changed.
    MorePointsThanBotX,
};

class TaskTypeExtension {
public:
    /// Whether tasks of this type show a progress counter.
    static bool IsTaskHaveProgress(TaskType type);
};

}  // namespace nebrix
