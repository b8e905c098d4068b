#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace nebrix {

class NextLevelInfoContext;

/// Keeps the location that the map shows, and stores the player's choice of level before a popup or match opens.
class TaskUIControllers final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    NextLevelInfoContext& nextLevelInfoMenuContext() const { return *_nextLevelInfoMenuContext; }

    void ToFirstMap() { SelectDisplayedMap(0); }
    void SelectDisplayedMap(int mapId);
    void SetSelectedLocation();
    void SetPregameLevel(int levelId);
    /// Selects the level to go on with in the newest open location.
    void SetLastLevel();
    /// The same within the selected location.
    void LastLocationLevel();
    /// Shows one of the tutorial's pointers after a second.
    void EnableTarget(int index);

    int selectedMap = 0;
    int displayedMap = 0;

private:
    void OnStart() override;
    engine::Routine ShowTarget(size_t index);

    engine::Ref<NextLevelInfoContext> _nextLevelInfoMenuContext;
    std::vector<engine::Template<>> _targetLink;
    std::vector<engine::Vec3> _newTargetPosition;
};

}  // namespace nebrix
