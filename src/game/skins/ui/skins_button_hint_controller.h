#pragma once

#include "engine/scene/component.h"
#include "game/core/state/application_controller.h"

namespace nebrix {

/// The marks on the skins button: a new skin, or an upgrade that the player can afford.
class SkinsButtonHintController final : public engine::Component {
public:
    /// Does nothing while no skins button is on screen.
    static void UpdateRegistered();
    /// Both marks count as seen.
    static void OnSkinsMenuOpened();

    void Describe(engine::Fields& fields) override;
    void UpdateWarning();

private:
    void OnCreate() override { ApplicationController::skinsButtonHintController = this; }
    void OnEnable() override { UpdateWarning(); }

    engine::Ref<engine::Node> _redMark;
    engine::Ref<engine::Node> _lvlUpMark;
};

}  // namespace nebrix
