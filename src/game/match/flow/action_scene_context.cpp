/*
 * Brings up a match scene in two phases and then drives its per-frame work. OnStart collects the
 * food, builds the interface, wakes the parts and links them to the camera and manager.
 * StartContext runs at the end of that frame and sets _isStarted, which opens the update methods.
 */
#include "game/match/flow/action_scene_context.h"

#include "engine/render/camera.h"
#include "game/boosters/bar/create_boosters.h"
#include "game/hud/abilities/ability_activation_ui.h"
#include "game/hud/aciton_ui_initializer.h"
#include "game/hud/game_action_ui.h"
#include "game/hud/joystick_canvas.h"
#include "game/hud/pause/back_button.h"
#include "game/match/flow/game_manager.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/reset/scene_reset_context.h"
#include "game/match/reset/set_start_params.h"
#include "game/match/scene/set_canvas_scaler_match.h"
#include "game/match/steering/camera_ray.h"
#include "game/match/steering/joystick.h"
#include "game/match/steering/player_speed_up.h"

namespace nebrix {

ENGINE_COMPONENT(ActionSceneContext);

void ActionSceneContext::Describe(engine::Fields& fields) {
    fields.Required("gameManager", gameManager);
    fields.Required("cameraRay", cameraRay);
    fields.Required("mainCamera", mainCamera);
    fields.Required("setStartParams", setStartParams);
    fields.Required("sceneResetContext", sceneResetContext);
    fields.Required("actionUIInitializer", actionUIInitializer);
}

void ActionSceneContext::OnCreate() {
    instance = this;
}

void ActionSceneContext::OnStart() {
    // Food is collected first because the mode's command must see the objects before the wakes
    // below.
    _foodHandler = ActionFoodHandler(sceneResetContext->node());
    // The cast gives null for a mode without a food command, and the collected list then stays as
    // it is.
    if (auto* command = dynamic_cast<IFoodPreInitCommand*>(CurrentMode().get())) {
        _foodHandler.RunPreInitCommand(std::bind_front(&IFoodPreInitCommand::FoodPreInitCommand, command));
    }
    sceneResetContext->AwakeActor();
    // Must come before the wakes that follow: it fills createBoosters, abilityActivationUI,
    // joystick and the other interface references.
    CreateInterface();

    gameManager->AwakeActor();
    createBoosters->AwakeActor();
    abilityActivationUI->AwakeActor();
    // The scaler is the one part allowed to be missing, so each use of it is checked.
    if (setCanvasScalerMatch) setCanvasScalerMatch->AwakeActor();
    setStartParams->AwakeActor();
    _foodHandler.AwakeActor();
    joystick->AwakeActor();

    gameManager->ConnectCamera(*mainCamera);
    if (setCanvasScalerMatch) setCanvasScalerMatch->Initialize(*mainCamera);
    pauseButton->ConnectManager(*gameManager);
    StartRoutine(FrameBeforeAction([this] { StartContext(); }));
}

void ActionSceneContext::OnUpdate() {
    // Updates can arrive before StartContext has run; until then the joystick is awake but not
    // started.
    if (_isStarted) joystick->UpdateActor();
}

void ActionSceneContext::OnLateUpdate() {
    if (_isStarted) joystick->LateUpdateActor();
}

void ActionSceneContext::OnPhysicsStep() {
    if (_isStarted) cameraRay->FixedUpdateActor();
}

void ActionSceneContext::OnDestroy() {
    actionUIInitializer->DestroyActor();
}

void ActionSceneContext::CreateInterface() {
    // Waking the initializer comes first, as both interface instances are then taken from it.
    actionUIInitializer->AwakeActor();
    GameActionUI& hud = actionUIInitializer->gameActionUIInstance();
    JoystickCanvas& controls = actionUIInitializer->joystickCanvasInstance();
    setCanvasScalerMatch = hud.scalerMatch;
    createBoosters = hud.createBoostrs->Require<CreateBoosters>();
    abilityActivationUI = hud.abilityActivationUI;
    pauseButton = hud.pauseButton;
    joystick = controls.joystick;
    playerSpeedUp = controls.playerSpeedUp;
    // Registers both interface roots with the reset context, next to the scene's own node, before
    // it is started.
    sceneResetContext->AddParent(controls.node());
    sceneResetContext->AddParent(hud.node());
}

// The action is taken by value so that the coroutine keeps its own copy while suspended; a
// reference to the caller's temporary would dangle by the time it is called.
engine::Routine ActionSceneContext::FrameBeforeAction(std::function<void()> action) {
    co_await engine::EndOfFrame();
    action();
}

void ActionSceneContext::StartContext() {
    gameManager->StartActor();
    cameraRay->StartActor();
    createBoosters->StartActor();
    if (setCanvasScalerMatch) setCanvasScalerMatch->StartActor();
    setStartParams->StartActor();
    _foodHandler.StartActor();
    joystick->StartActor();
    playerSpeedUp->StartActor();
    sceneResetContext->StartActor();
    pauseButton->StartActor();
    // Set last, so no tick reaches a part whose start has not finished.
    _isStarted = true;
}

}  // namespace nebrix
