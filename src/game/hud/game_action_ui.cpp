/*
 * Binds the named parts of the match's HUD to the component's members and does nothing else. Most
 * parts are required.
 */
#include "game/hud/game_action_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/hud/abilities/ability_activation_ui.h"
#include "game/hud/pause/back_button.h"
#include "game/hud/scores/level_progress_bar_controller.h"
#include "game/match/scene/set_canvas_scaler_match.h"

namespace nebrix {

ENGINE_COMPONENT(GameActionUI);

void GameActionUI::Describe(engine::Fields& fields) {
    fields.Required("mainCanvas", mainCanvas);
    // A HUD may come without this one, so users of the reference must allow for it being unset.
    fields.Optional("scalerMatch", scalerMatch);
    fields.Required("createBoostrs", createBoostrs);
    fields.Required("abilityActivationUI", abilityActivationUI);
    fields.Required("pauseButton", pauseButton);
    fields.Required("reloadbutton", reloadbutton);
    fields.Required("additionalZints", additionalZints);
    fields.Required("additionalBoostersCounter", additionalBoostersCounter);
    // Optional as well, so it needs the same check before use.
    fields.Optional("finalMassage", finalMassage);
    fields.Required("progressBar", progressBar);
}

}  // namespace nebrix
