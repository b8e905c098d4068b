/*
 * Declares the component that makes a match's HUD and joystick canvas and keeps them for others to
 * fetch.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace nebrix {

class GameActionUI;
class GameTaskController;
class JoystickCanvas;
class SetStartParams;

/// Builds the HUD and the joystick's canvas when the match scene wakes.
class AcitonUIInitializer final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void AwakeActor();
    void DestroyActor();

    // Both getters may be called only after AwakeActor, as there is no instance to refer to before
    // it.
    GameActionUI& gameActionUIInstance() const;
    JoystickCanvas& joystickCanvasInstance() const;

private:
    engine::Template<GameActionUI> _gameActionUI;
    engine::Template<JoystickCanvas> _joystickCanvas;
    engine::Ref<SetStartParams> _setStartParams;
    engine::Ref<GameTaskController> _gameTaskController;

    // Empty until AwakeActor fills them; unlike the references above they are not read in
    // Describe.
    engine::Ref<GameActionUI> _gameActionUIInstance;
    engine::Ref<JoystickCanvas> _joystickCanvasInstance;
};

}  // namespace nebrix
