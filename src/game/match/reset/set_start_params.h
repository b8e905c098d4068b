#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/match/reset/resettable.h"

namespace engine {
class Camera;
}

namespace nebrix {

class GameActionUI;
class JoystickCanvas;

/// On the match camera. Clears what the last match left, and prepares spawn points, location and camera for the next.
class SetStartParams final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override;

    /// Before AwakeActor: the interface whose parts it publishes for every match.
    void Initialize(GameActionUI& actionUI, JoystickCanvas& joystickCanvas);
    void AwakeActor();
    void StartActor();

    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 0; }
    void ResetActor() override;
    void PostResetActor() override;

private:
    void ResetMatchState();
    void PublishReferences();
    void RotateLocation();
    void ClearOldObjects();
    engine::Routine RememberStartValues();

    engine::Ref<engine::Node> _spawnPoints;
    engine::Ref<engine::Node> _addScoreParentGO;
    engine::Ref<engine::Node> _locationGO;
    /// Turns about the vertical, in degrees.
    std::vector<int> _rotationsVariants{0};

    engine::Ref<GameActionUI> _actionUI;
    engine::Ref<JoystickCanvas> _joystickCanvas;

    engine::Vec3 _startCameraPosition{0};
    float _startFieldOfView = 0;
    engine::Vec2 _additionalZintsStartPosition{0};
};

}  // namespace nebrix
