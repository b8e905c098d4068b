#include "drive/command.h"
#include "game/progression/store/maps_data_base.h"

namespace drive {
namespace {

using namespace nebrix;

/// Books a location's first so many tasks, level by level, as matches would.
const Command kEarn("earn", [](Words& words, Json&) {
    const int mapId = words.Integer();
    const int stars = words.Integer();
    const int shownMap = std::exchange(MapsDataBase::currentMap, mapId);
    for (int star = 0; star < stars; ++star) {
        MapsDataBase::currentLevel = star / TASKS_IN_LEVEL;
        MapsDataBase::GetCurrentLevel().isOpen.SetValue(true);
        MapsDataBase::GetTask(star % TASKS_IN_LEVEL).isFinished = true;
        MapsDataBase::CompleteCurrentTasks();
    }
    MapsDataBase::SaveMaps({.levels = true});
    MapsDataBase::CheckStarsForNextMaps();
    MapsDataBase::currentMap = shownMap;
});

}  // namespace
}  // namespace drive
