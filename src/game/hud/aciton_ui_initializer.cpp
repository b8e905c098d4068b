/*
 * Creates the HUD and the joystick's canvas from their templates and hands them to the components
 * that work with them. AwakeActor has to run before either getter is called, because the getters
 * dereference what it made.
 */
#include "game/hud/aciton_ui_initializer.h"

#include "game/hud/game_action_ui.h"
#include "game/hud/joystick_canvas.h"
#include "game/match/reset/set_start_params.h"
#include "game/progression/tasks/game_task_controller.h"

namespace nebrix {

ENGINE_COMPONENT(AcitonUIInitializer);

void AcitonUIInitializer::Describe(engine::Fields& fields) {
    fields.Required("gameActionUI", _gameActionUI);
    fields.Required("joystickCanvas", _joystickCanvas);
    fields.Required("setStartParams", _setStartParams);
    fields.Required("gameTaskController", _gameTaskController);
}

void AcitonUIInitializer::AwakeActor() {
    _gameActionUIInstance = _gameActionUI.Instantiate();
    _joystickCanvasInstance = _joystickCanvas.Instantiate();
    // Both instances must exist by now, as they are passed on by reference.
    _setStartParams->Initialize(*_gameActionUIInstance, *_joystickCanvasInstance);
    _gameTaskController->Initialize(*_gameActionUIInstance);
}

void AcitonUIInitializer::DestroyActor() {
    // The controller may already be gone when this is torn down, hence the test.
    if (_gameTaskController) _gameTaskController->PreDestroy();
}

GameActionUI& AcitonUIInitializer::gameActionUIInstance() const {
    return *_gameActionUIInstance;
}

JoystickCanvas& AcitonUIInitializer::joystickCanvasInstance() const {
    return *_joystickCanvasInstance;
}

}  // namespace nebrix
