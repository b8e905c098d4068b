/*
 * Opens a pause form over a running match, either the current mode's own or the reload form. The
 * pause variant can be triggered by its operation, by the OpenExitForm event and by the back key
 * when the window stack is empty; the reload variant answers its operation alone. Both pass
 * through CanPause and then Pause, which share LocalInformation::pauseForm as the record of the
 * open form.
 */
#include "game/hud/pause/back_button.h"

#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/local_information.h"
#include "game/core/windows/back_button_controller.h"
#include "game/hud/hud_support.h"
#include "game/hud/pause/pause_form_view.h"
#include "game/match/flow/game_manager.h"
#include "game/match/modes/base_game_mode_handler.h"

namespace nebrix {

ENGINE_COMPONENT(BackButton);

void BackButton::Describe(engine::Fields& fields) {
    fields.Optional("isReload", _isReload);
    fields.Operation("DoBackButton", this, &BackButton::DoBackButton);
    fields.Operation("DoReloadButton", this, &BackButton::DoReloadButton);
}

void BackButton::StartActor() {
    if (!_isReload) Messenger::AddListener(GameEvents::OpenExitForm, this, &BackButton::DoBackButton);
}

void BackButton::ConnectManager(GameManager& manager) {
    _manager = manager;
}

void BackButton::OnEnable() {
    // The reload variant stays out of the back key here and in OnDisable; otherwise disabling it
    // would clear the handler that the pause button had set.
    if (_isReload) return;
    ApplicationController::backButton().SetOnPressOnEmptyStack(engine::WhileAlive(this, [this] { DoBackButton(); }));
}

void BackButton::OnDisable() {
    if (!_isReload) ApplicationController::backButton().ClearOnPressOnEmptyStack();
}

void BackButton::DoBackButton() {
    if (CanPause()) Pause(CurrentMode()->CreatePauseObject());
}

void BackButton::DoReloadButton() {
    if (!CanPause()) return;
    Extentions::DoClickEffect(node(), 0.2f, 0.2f, 10);
    Pause(ApplicationController::prefabs()
              .reloadForm.Instantiate(*LocalInformation::mainCanvas)
              .Require<PauseFormView>());
}

// Closing the pause form restarts time, which it must not do under an offer or in the middle of a replay's reset.
bool BackButton::CanPause() {
    // A reference counts as open only if it is set and its node is active, so an offer that was
    // settled and merely hidden does not block pausing.
    const auto isOpen = [](const engine::Ref<engine::Node>& window) { return window && window->IsActive(); };
    return LocalInformation::gameManagerComp && LocalInformation::gameManagerComp->isRunning() &&
           !isOpen(LocalInformation::pauseForm) && !isOpen(LocalInformation::lastChance) &&
           !isOpen(LocalInformation::additionalTime);
}

void BackButton::Pause(PauseFormView& form) {
    // Recording the form is what makes CanPause refuse a second one while this one is active.
    LocalInformation::pauseForm = form.node();
    // Without a connected manager the global one is used, which CanPause has already found to be
    // set.
    form.ConnectManager(_manager ? *_manager : *LocalInformation::gameManagerComp);
    AudioSystemExtension::TurnOffPauseActionVolume();
    AudioSystemExtension::TurnOffPauseMusicVolume();
}

}  // namespace nebrix
