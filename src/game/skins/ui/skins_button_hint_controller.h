#pragma once

#include "engine/scene/component.h"
#include "game/core/state/application_controller.h"

namespace nebrix {

/// The marks on the skins button: a new skin, or an upgrade that the player can afford.
class SkinsButtonHintController final : public engine::Component {
public:
    /// Does nothing while no skins button is on screen.
    static void UpdateRegistered() {
        if (const auto controller = ApplicationController::skinsButtonHintController) controller->UpdateWarning();
    }

    // TODO: skins menu
    void UpdateWarning() {}
};

}  // namespace nebrix
