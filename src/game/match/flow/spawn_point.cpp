/*
 * Picks, counts and frees spawn points through their isEnable flag; picking does not take a point,
 * so the caller must clear the flag.
 */
#include "game/match/flow/spawn_point.h"

#include <algorithm>

#include "engine/base/random.h"

namespace nebrix {

ENGINE_COMPONENT(SpawnPoint);

SpawnPoint* SpawnPointExtensions::GetRandomEnablePoint(Points points) {
    std::vector<SpawnPoint*> free;
    for (const auto& point : points) {
        if (point->isEnable) free.push_back(point.get());
    }
    return free.empty() ? nullptr : engine::Dice().Pick(free);
}

int SpawnPointExtensions::GetEnabledPointsCount(Points points) {
    return static_cast<int>(std::ranges::count_if(points, [](const auto& point) { return point->isEnable; }));
}

void SpawnPointExtensions::SetEnableState(Points points, bool isEnable) {
    for (const auto& point : points) point->isEnable = isEnable;
}

// Works from the hole upwards, since HoleSpawner creates each hole as a child of its point.
void SpawnPointExtensions::Release(const engine::Node& hole) {
    if (auto* point = hole.GetInParents<SpawnPoint>()) point->isEnable = true;
}

}  // namespace nebrix
