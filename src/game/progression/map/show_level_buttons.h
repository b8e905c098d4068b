#pragma once

#include <optional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/template.h"

namespace nebrix {

class NextLevelInfoMenu;
class ShowLevelView;
class TaskUIControllers;
namespace refactored {
class MapData;
}

/// The row of a location's levels: one ShowLevelView below it for each. Their states follow from the progress.
class ShowLevelButtons final : public engine::Component {
public:
    /// The last of the unbroken run of open levels; the last of all when the first is closed.
    static int GetActiveLevelId(int mapId);
    /// The index of the level's entry among the location's rewards.
    static std::optional<size_t> IsLevelHaveReward(int levelId, const refactored::MapData& map);

    void Describe(engine::Fields& fields) override;

    void Init(TaskUIControllers& controller, int mapId, NextLevelInfoMenu& popup);
    /// Also opens, in memory, every level that can be reached. The active level moves on to those at the next call.
    void ShowLevelsMainMenu();
    /// Only the reward markers, of the selected location.
    void ShowLevelsAftergame();
    void UpdateRewardsWarningState();

private:
    void OnCreate() override;
    void OnStart() override;
    bool IsReachable(int levelId) const;
    void ShowMapRewardOnLevel(int levelId);
    void CreateMarks();
    void ScrollToActiveLevel();

    bool _isAftergame = false;
    /// What is created once a level can be reached, by the level's index: the marks that make offers due.
    engine::OrderedMap<int, engine::Template<>> _marks;
    int _mapId = 0;
    std::vector<engine::Ref<ShowLevelView>> _levels;
};

}  // namespace nebrix
