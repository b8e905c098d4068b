#pragma once

#include "engine/scene/component.h"

namespace nebrix {

class Joystick;
class PlayerSpeedUp;

/// The canvas below the HUD on which the player steers.
class JoystickCanvas final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<Joystick> joystick;
    engine::Ref<PlayerSpeedUp> playerSpeedUp;
};

}  // namespace nebrix
