#pragma once

#include "engine/scene/component.h"
#include "game/match/flow/action_food_handler.h"

namespace engine {
class Camera;
}

namespace nebrix {

class AbilityActivationUI;
class AcitonUIInitializer;
class BackButton;
class CameraRay;
class CreateBoosters;
class GameManager;
class Joystick;
class PlayerSpeedUp;
class SceneResetContext;
class SetCanvasScalerMatch;
class SetStartParams;

/// The composition root of a location scene. It wakes the match's parts before its first frame, starts them at the
/// end of that frame, and ticks them; they do none of this by themselves, so its order is the only order.
class ActionSceneContext final : public engine::Component {
public:
    static inline engine::Ref<ActionSceneContext> instance;

    void Describe(engine::Fields& fields) override;

    // From the scene.
    engine::Ref<GameManager> gameManager;
    engine::Ref<CameraRay> cameraRay;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<SetStartParams> setStartParams;
    engine::Ref<SceneResetContext> sceneResetContext;
    engine::Ref<AcitonUIInitializer> actionUIInitializer;

    // From the interface, once it is woken.
    engine::Ref<SetCanvasScalerMatch> setCanvasScalerMatch;
    engine::Ref<CreateBoosters> createBoosters;
    engine::Ref<AbilityActivationUI> abilityActivationUI;
    engine::Ref<BackButton> pauseButton;
    engine::Ref<Joystick> joystick;
    engine::Ref<PlayerSpeedUp> playerSpeedUp;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void CreateInterface();
    engine::Routine FrameBeforeAction(std::function<void()> action);
    void StartContext();

    ActionFoodHandler _foodHandler;
    bool _isStarted = false;
};

}  // namespace nebrix
