#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace nebrix {

class MapsLevelReward;
class NextLevelInfoMenu;
class ShowLevelStarsView;
class TaskUIControllers;

enum class LevelViewState : uint8_t { Inactive, Passed, Active };

/// The three looks of a level's button, of which exactly one shows. Only the last two take presses.
struct LevelLooks {
    void Describe(engine::Fields& fields);
    void Show(LevelViewState state) const;

    engine::Ref<engine::Node> inactiveState;
    engine::Ref<engine::Node> passedState;
    engine::Ref<engine::Node> activeState;
};

/// One level on the map: its button, its stars and its reward marker.
class ShowLevelView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void InitButton(TaskUIControllers& controller, int levelId, NextLevelInfoMenu& popup);
    void ToActive() { _looks.Show(LevelViewState::Active); }
    void ToPassed() { _looks.Show(LevelViewState::Passed); }
    void ToInactive() { _looks.Show(LevelViewState::Inactive); }
    /// Both refresh the mark of a reward that waits to be claimed.
    void UpdateStars(int mapId, int levelId, int stars);
    void UpdateWarningState(int mapId, int levelId, int stars);

    engine::Ref<MapsLevelReward> reward;

private:
    LevelLooks _looks;
    engine::Ref<ShowLevelStarsView> _stars;
};

}  // namespace nebrix
