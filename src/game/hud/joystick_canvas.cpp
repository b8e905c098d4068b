/*
 * Registers the component and binds its two references, both of them required, under their field
 * names.
 */
#include "game/hud/joystick_canvas.h"

#include "game/match/steering/joystick.h"
#include "game/match/steering/player_speed_up.h"

namespace nebrix {

ENGINE_COMPONENT(JoystickCanvas);

void JoystickCanvas::Describe(engine::Fields& fields) {
    fields.Required("joystick", joystick);
    fields.Required("playerSpeedUp", playerSpeedUp);
}

}  // namespace nebrix
