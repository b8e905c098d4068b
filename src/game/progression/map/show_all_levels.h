#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace nebrix {

class NextLevelInfoMenu;
class OpenCurrentLevelButton;
class TaskUIControllers;
class UiLocationDataContainer;

/// Builds the level map of the location on screen, and points the Play button at the pre-level popup.
class ShowAllLevels final : public engine::Component {
public:
    /// The mark that says the location can be reset is still to be shown.
    static bool IsShowWarning(int mapId);

    void Describe(engine::Fields& fields) override;

    void InitAsStoryMode(UiLocationDataContainer& container, int mapId, NextLevelInfoMenu& popup);
    void InitAsTutorialMode(NextLevelInfoMenu& popup);
    void RefreshStoryMapsStatus();
    void RefreshTutorialMapsStatus();
    void UpdateFullCompleteIndicators();

private:
    void BounceResetButton();

    engine::Ref<OpenCurrentLevelButton> _showLevelPregamePlayButton;
    engine::Ref<TaskUIControllers> _controller;
    engine::Vec3 _bounceStartScale{1};
    engine::Vec3 _bounceEndScale{1.15f};
    float _bounceDuration = 0.5f;
    engine::Ease _bounceEase = engine::Ease::InOutSine;

    engine::Ref<NextLevelInfoMenu> _nextLevelMenuInfo;
    engine::Ref<UiLocationDataContainer> _currentUILocationDataContainer;
    int _currentMapDataIndex = 0;
};

}  // namespace nebrix
