#pragma once

#include "game/economy/currencies/stars.h"
#include "game/progression/store/maps_data_base.h"
#include "support/harness.h"

namespace harness {

/// Loads the story progress as the start-up does. A second call forgets whatever was not saved.
inline void LoadStory() {
    const engine::RoutineHandle load = engine::Runner::Start(nebrix::MapsDataBase::LoadDataAsync());
    ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    nebrix::Stars::LoadData();
}

/// Finishes and books the first so many active tasks of a level, which becomes the current one.
inline void EarnStars(int mapId, int levelId, int stars) {
    nebrix::MapsDataBase::currentMap = mapId;
    nebrix::MapsDataBase::currentLevel = levelId;
    for (int slot = 0; slot < stars; ++slot) nebrix::MapsDataBase::GetTask(slot).isFinished = true;
    nebrix::MapsDataBase::CompleteCurrentTasks();
}

}  // namespace harness
