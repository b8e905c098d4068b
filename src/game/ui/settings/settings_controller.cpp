/*
 * Runs the settings window: its main and language pages, its link to support, the withdrawal of
 * consent and the delayed change of orientation. Opening notes the stored orientation, and closing
 * compares it with the current one to decide whether the screen must turn and a scene be loaded. A
 * language button changes the language and then returns its window to the main page.
 */
#include "game/ui/settings/settings_controller.h"

#include "engine/data/codecs.h"
#include "engine/text/localization.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/ui/first_launch/meet_window.h"
#include "game/ui/settings/settings_prefs.h"
#include "platform/links.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

/// One language's button, on a node named by its code.
class SetLanguage final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("mark", _mark);
        fields.Operation("DoSetLanguage", this, &SetLanguage::DoSetLanguage);
    }

private:
    bool IsCurrent() const { return node().name() == engine::Localization::language(); }
    void UpdateMark() { _mark->SetActive(IsCurrent()); }

    void OnCreate() override {
        // Every button checks itself on a change, so the one tapped needs no knowledge of the one
        // that loses its mark.
        engine::Localization::onChanged().Connect(this, &SetLanguage::UpdateMark);
        UpdateMark();
    }

    void DoSetLanguage() {
        if (IsCurrent()) return;
        engine::Localization::SetLanguage(node().name());
        // A button that is not inside a settings window just changes the language.
        if (auto* settings = node().GetInParents<SettingsController>()) settings->DoOpenLanguages(false);
    }

    engine::Ref<engine::Node> _mark;
};

}  // namespace

ENGINE_COMPONENT(SetLanguage);
ENGINE_COMPONENT(SettingsController);

void SettingsController::Describe(engine::Fields& fields) {
    fields.Required("main", _main);
    fields.Required("languages", _languages);
    fields.Required("title", _title);
    fields.Required("languagesTitle", _languagesTitle);
    fields.Required("meetWindow", _meetWindow);
    fields.Required("supportAddress", _supportAddress);
    fields.Operation("CloseMenu", this, &SettingsController::CloseMenu);
    fields.Operation("DoOpenLanguages", this, &SettingsController::DoOpenLanguages);
    fields.Operation("OpenEmailToWriteSupport", this, &SettingsController::OpenEmailToWriteSupport);
    fields.Operation("WithdrawConsent", this, &SettingsController::WithdrawConsent);
}

void SettingsController::OnCreate() {
    // Must happen before DoOpenLanguages first runs, since that overwrites the label's term and
    // needs this one to get back.
    _mainTitle = _title->term();
}

void SettingsController::OpenMenu() {
    node().SetActive(true);
    _isPortraitOrientation = SettingsPrefs::LoadIsPortraitOrientation();
    ApplicationController::backButtonStatus = SystemButtonStatus::Settings;
}

void SettingsController::CloseMenu() {
    node().SetActive(false);
    // Leaves the main page ready, so the next opening does not start on the languages.
    DoOpenLanguages(false);
    ApplicationController::backButtonStatus = SystemButtonStatus::Start;
    Messenger::Broadcast(GameEvents::CloseSettings);
    // Compares values, not taps: landscape switched to portrait and back again before closing
    // counts as unchanged and loads nothing. The close event above has gone out in either case.
    if (SettingsPrefs::LoadIsPortraitOrientation() == _isPortraitOrientation) return;
    Extentions::SetOrientation();
    // The scene is loaded anew after the turn: the start scene if the window belongs to it,
    // otherwise the map.
    _isStartScene ? StartGame::ReloadStart() : StartGame::LoadMap();
}

void SettingsController::DoOpenLanguages(bool open) {
    _main->SetActive(!open);
    _languages->SetActive(open);
    _title->SetTerm(open ? _languagesTitle : _mainTitle);
}

void SettingsController::OpenEmailToWriteSupport() {
    platform::OpenLink("mailto:" + _supportAddress + "?subject=NEBRIX%20SUPPORT&body=");
}

void SettingsController::WithdrawConsent() {
    // Cleared before the window appears, so the consent is already withdrawn while the player is
    // still looking at it.
    platform::Prefs().SetBool(PlayerPrefsController::MeetAccepted, false);
    MeetWindow& window = _meetWindow.GetInstance(*node().parent());
    // Every time, or a second withdrawal would find the box still ticked.
    window.Init({}, false);
    window.Show();
}

}  // namespace nebrix
