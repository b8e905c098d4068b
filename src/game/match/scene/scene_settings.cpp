// Small components that set a scene up.
#include "engine/scene/component.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/application_controller.h"
#include "game/ui/settings/settings_prefs.h"

namespace nebrix {

/// Says whether the matches started from this scene are free play.
class SetIsDzenMode final : public engine::Component {
    void Describe(engine::Fields& fields) override { fields.Required("isDzenMode", _isDzenMode); }
    void OnCreate() override { ApplicationController::isDzen = _isDzenMode; }

    bool _isDzenMode = false;
};

/// Brings the menu music back after a match. Despite its name it leaves the time scale alone.
class SetTimeScale final : public engine::Component {
    void OnStart() override { Extentions::UnFadeMusic(); }
};

/// Applies the music switch to the menu music.
class BackMusicController final : public engine::Component {
    void OnStart() override { SettingsPrefs::LoadIsMusicEnable() ? Extentions::OnMusic() : Extentions::OffMusic(); }
};

/// Turns the sun on its node to the stored angle, if there is one.
class SetLightShadowsAngle final : public engine::Component {
    void OnCreate() override {
        const float angle = Extentions::ShadowsAngle();
        if (angle > 0) node().SetRotation(engine::FromEuler({angle, angle, 0}));
    }
};

/// While it is enabled, its node is the application's main canvas, or its interface canvas.
class SetCanvasObject final : public engine::Component {
    void Describe(engine::Fields& fields) override { fields.Optional("isUiCanvas", _isUiCanvas); }
    void OnEnable() override { slot() = node(); }
    void OnDisable() override {
        if (slot().get() == &node()) slot() = nullptr;
    }

    engine::Ref<engine::Node>& slot() const {
        return _isUiCanvas ? ApplicationController::uiCanvas : ApplicationController::mainCanvas;
    }

    bool _isUiCanvas = false;
};

ENGINE_COMPONENT(SetIsDzenMode);
ENGINE_COMPONENT(SetTimeScale);
ENGINE_COMPONENT(BackMusicController);
ENGINE_COMPONENT(SetLightShadowsAngle);
ENGINE_COMPONENT(SetCanvasObject);

}  // namespace nebrix
