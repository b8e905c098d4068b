/*
 * Freezes the match while a pause form is up and brings it back when the form closes.
 * PauseFormView stops time and fades the music on start, fills the task rows and hands the game
 * manager to its retry buttons. ClosePauseButton undoes the pause: it restores time, the
 * back-button status and the volumes that BackButton::Pause turned down, then has the form
 * destroyed.
 */
#include "game/hud/pause/pause_form_view.h"

#include "engine/base/time.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/messenger.h"
#include "game/core/scenes/level_selection.h"
#include "game/hud/pause/retry_button.h"
#include "game/hud/timers/start_timer.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/tasks/ui/pause_form_task_info_tap.h"

namespace nebrix {

/// Resumes the match: the form's own button, and the answer to a replay.
class ClosePauseButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("form", _form);
        fields.Operation("Close", this, &ClosePauseButton::Close);
    }

    void Close() {
        // If StartTimer is still waiting, the scale stays 0, so closing the form does not set the
        // match going early.
        engine::Time::SetScale(StartTimer::IsWaiting() ? 0 : 1);
        ApplicationController::backButtonStatus = SystemButtonStatus::Game;
        // The listener goes before the form is destroyed, so that a later CloseExitForm does not
        // reach a button that is gone.
        Messenger::TryRemoveListener(GameEvents::CloseExitForm, this, &ClosePauseButton::Close);
        _form->Close();
        AudioSystemExtension::TurnOnPauseActionVolume();
        AudioSystemExtension::TurnOnPauseMusicVolume();
    }

private:
    void OnStart() override {
        ApplicationController::backButtonStatus = SystemButtonStatus::Exit;
        Messenger::AddListener(GameEvents::CloseExitForm, this, &ClosePauseButton::Close);
    }

    engine::Ref<PauseFormView> _form;
};

ENGINE_COMPONENT(ClosePauseButton);
ENGINE_COMPONENT(PauseFormView);

void PauseFormView::Describe(engine::Fields& fields) {
    fields.Optional("retryButtons", _retryButtons);
    fields.Optional("confirmRetryButtons", _confirmRetryButtons);
    fields.Optional("tasksView", _tasksView);
}

void PauseFormView::ConnectManager(GameManager& manager) {
    // Initialize also decides whether each button is visible, so both lists need this call before
    // the player sees the form.
    for (const auto& button : _retryButtons) button->Initialize(manager);
    for (const auto& button : _confirmRetryButtons) button->Initialize(manager);
}

void PauseFormView::OnStart() {
    engine::Time::SetScale(0);
    GameControllerInstance::FadeBackMusic(false);
    AudioSystem::Play(AudioSystem::ui().moveInfoBack);
    ShowTasks();
}

void PauseFormView::OnDestroy() {
    // Tied to destruction rather than to the close button, so the music returns whichever way the
    // form goes.
    GameControllerInstance::UnFadeBackMusic();
}

void PauseFormView::ShowTasks() {
    const bool isTutorial = LevelSelection::TutorialOnItsLocation() != nullptr;
    for (int slot = 0; const auto& row : _tasksView) {
        row->node().SetActive(!isTutorial);
        // Tutorial rows are hidden and skipped, so no task is looked up for them. Otherwise rows
        // and tasks pair up by position: the first row shows task 0, the second task 1.
        if (isTutorial) continue;
        const refactored::TaskData& task = MapsDataBase::GetTask(slot++);
        row->SetTaskData(task, TaskTypeExtension::IsTaskHaveProgress(task.taskType));
    }
}

}  // namespace nebrix
