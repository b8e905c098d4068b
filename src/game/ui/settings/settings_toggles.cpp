// The switches of the settings window and the pause form, and what listens to them.

#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/boosters/bar/create_boosters.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/local_information.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/settings/settings_prefs.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using Keys = PlayerPrefsController;
using platform::Prefs;

/// Shows, applies and reports its stored state when it starts, and again whenever it is flipped.
class SettingsToggle : public engine::Component {
public:
    // A derived switch must call this from its own Describe, or the two nodes stay unbound.
    void Describe(engine::Fields& fields) override {
        fields.Required("OnGo", _onGo);
        fields.Required("OffGo", _offGo);
    }

protected:
    // The active node is the switch's only record of its state; there is no separate flag to keep
    // in step. Before OnStart it tells just how the node was built.
    bool isOn() const { return _onGo->activeSelf(); }
    void Flip() { Set(!isOn()); }

    static void Report(const std::string& event, bool on) {
        BaseAnalyticsController::SendCustom(event, {{"Action", on ? "Enable" : "Disable"}});
    }

private:
    // The two hooks of a switch: Load gives the stored state and Apply carries a state out. Set
    // does the showing, so Apply need not touch the nodes.
    virtual bool Load() const = 0;
    virtual void Apply(bool on) = 0;

    // Goes through Apply as well, so merely showing the switch for the first time sends its
    // analytics event and puts the stored state into effect.
    void OnStart() override { Set(Load()); }

    void Set(bool on) {
        // Runs before the nodes change, so inside Apply isOn() still gives the old state.
        // Implementations must use their argument.
        Apply(on);
        _onGo->SetActive(on);
        _offGo->SetActive(!on);
    }

    engine::Ref<engine::Node> _onGo;
    engine::Ref<engine::Node> _offGo;
};

class SettingsSounds final : public SettingsToggle {
public:
    void Describe(engine::Fields& fields) override {
        SettingsToggle::Describe(fields);
        fields.Operation("DoSounds", this, &SettingsSounds::DoSounds);
    }

private:
    // A player who never touched the switch has sounds on.
    bool Load() const override { return Prefs().GetBool(Keys::Sounds, true); }

    void Apply(bool on) override {
        Report("SettingsSounds", on);
        Prefs().SetBool(Keys::Sounds, on);
        on ? AudioSystemExtension::TurnOnSoundsVolume() : AudioSystemExtension::TurnOffSoundsVolume();
    }

    void DoSounds() {
        Flip();
        // Sent on a tap but not from OnStart. It follows Flip, so listeners find the new state
        // already stored and the volume already set.
        Messenger::Broadcast(GameEvents::SoundsStatus);
    }
};

class SettingsMusic final : public SettingsToggle {
public:
    void Describe(engine::Fields& fields) override {
        SettingsToggle::Describe(fields);
        fields.Operation("DoMusic", this, &SettingsMusic::DoMusic);
    }

private:
    bool Load() const override { return SettingsPrefs::LoadIsMusicEnable(); }

    void Apply(bool on) override {
        Report("SettingsMusic", on);
        on ? Extentions::OnMusic() : Extentions::OffMusic();
        on ? AudioSystemExtension::TurnOnMusicVolume() : AudioSystemExtension::TurnOffMusicVolume();
    }

    void DoMusic() {
        // Flip has changed the volume by the time the event goes out.
        Flip();
        Messenger::Broadcast(GameEvents::MusicStatus);
    }
};

class SettingsVibro final : public SettingsToggle {
public:
    void Describe(engine::Fields& fields) override {
        SettingsToggle::Describe(fields);
        fields.Operation("DoVibro", this, &SettingsVibro::DoVibro);
    }

private:
    bool Load() const override { return Prefs().GetBool(Keys::Vibro, true); }

    void Apply(bool on) override {
        Report("SettingsVibro", on);
        Prefs().SetBool(Keys::Vibro, on);
    }

    void DoVibro() {
        Flip();
        // After Flip isOn() is the new state, so the player feels a sample when switching
        // vibration on and nothing when switching it off. Being here and not in Apply, it stays
        // silent when the window opens.
        if (isOn()) Extentions::DoVibration(ApplicationController::settingsContainer().vibroSettingsVibroEnable);
    }
};

class SettingsJoystick final : public SettingsToggle {
public:
    void Describe(engine::Fields& fields) override {
        SettingsToggle::Describe(fields);
        fields.Operation("DoJoystick", this, &SettingsJoystick::DoJoystick);
    }

private:
    bool Load() const override { return Prefs().GetBool(Keys::Joystick); }

    void Apply(bool on) override {
        Report("SettingsJoystick", on);
        Prefs().SetBool(Keys::Joystick, on);
    }

    void DoJoystick() {
        Flip();
        // Comes after Flip, so a listener that reads the preference gets the new choice.
        Messenger::Broadcast(GameEvents::JoystickStatus);
    }
};

/// On puts the booster bar on the right.
class SettingsBoosters final : public SettingsToggle {
public:
    void Describe(engine::Fields& fields) override {
        SettingsToggle::Describe(fields);
        // Only DoSetBoostersSide uses these previews. A switch wired to the pause operation alone
        // can go without them.
        fields.Optional("LeftBoosters", _leftBoosters);
        fields.Optional("RightBoosters", _rightBoosters);
        fields.Operation("DoSetBoostersSide", this, &SettingsBoosters::DoSetBoostersSide);
        fields.Operation("DoSetBoostersSidePause", this, &SettingsBoosters::DoSetBoostersSidePause);
    }

private:
    bool Load() const override { return Prefs().GetBool(Keys::IsBoostersRight); }

    void Apply(bool on) override {
        // Reports a side, as Enable and Disable would say little about a choice between left and
        // right.
        BaseAnalyticsController::SendCustom("SettingsBoosters", {{"PauseBoostersSide", on ? "Right" : "Left"}});
        Prefs().SetBool(Keys::IsBoostersRight, on);
    }

    // The settings variant, with no booster bar to move: it flashes a preview on the chosen side
    // instead.
    void DoSetBoostersSide() {
        Flip();
        // Ends earlier fades on both sides first. On a quick double tap the right preview jumps to
        // its end, invisible, before the left one lights up; otherwise both would show at once, or
        // an old fade would go on changing the new alpha.
        engine::Tween::CompleteAllOf(*_leftBoosters);
        engine::Tween::CompleteAllOf(*_rightBoosters);
        engine::CanvasGroup& preview = isOn() ? *_rightBoosters : *_leftBoosters;
        preview.SetAlpha(1);
        // InQuart holds the preview near full strength and drops it late: halfway through, the
        // alpha is still about 0.94.
        preview.Fade(0, 1).Ease(engine::Ease::InQuart).Unscaled();
    }

    void DoSetBoostersSidePause() {
        Flip();
        // The bar is told no side, so Flip must have stored it first. With no bar at hand, the
        // stored choice is all that changes.
        if (CreateBoosters* bar = LocalInformation::createBoostersComponent.get()) bar->SetBoostersPosition();
    }

    engine::Ref<engine::CanvasGroup> _leftBoosters;
    engine::Ref<engine::CanvasGroup> _rightBoosters;
};

/// Lets the event bus switch a settings button off or hide it.
class SettingsButtonsActivator final : public engine::Component {
    void OnStart() override {
        Messenger::AddListener(GameEvents::EnableSettingsButtons, this, [this] { SetTouchable(true); });
        Messenger::AddListener(GameEvents::DisableSettingsButtons, this, [this] { SetTouchable(false); });
        // Nothing here brings the node back: the enabling event acts on the Button and leaves a
        // hidden node hidden.
        Messenger::AddListener(GameEvents::DisableSettingsButtonsGO, this, [this] { node().SetActive(false); });
    }

    // The Button must sit on the same node as this component.
    void SetTouchable(bool touchable) { node().Require<engine::Button>().SetEnabled(touchable); }
};

ENGINE_COMPONENT(SettingsSounds);
ENGINE_COMPONENT(SettingsMusic);
ENGINE_COMPONENT(SettingsVibro);
ENGINE_COMPONENT(SettingsJoystick);
ENGINE_COMPONENT(SettingsBoosters);
ENGINE_COMPONENT(SettingsButtonsActivator);

}  // namespace

}  // namespace nebrix
