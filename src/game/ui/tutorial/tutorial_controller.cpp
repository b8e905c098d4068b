/*
 * Runs the tutorial as a sequence of stages and keeps its state. Start loads the stored flags and
 * data, then RunFlow takes each stage through its enter actions, the wait for its condition and
 * its completion actions, until Complete ends the tutorial. Setters for the switches change the
 * field and the stored value together, so the next LoadData finds the same state. Questions about
 * tasks are answered from TutorialPrefs, those about modes and scenes mostly from
 * TutorialModesContainer.
 */
#include "game/ui/tutorial/tutorial_controller.h"

#include "game/core/remote/rs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/match/modes/tutorial/tutorial_game_mode_parameters.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/progression/locations.h"
#include "game/progression/store/map_data.h"
#include "game/progression/store/maps_data_base.h"
#include "game/ui/top_bar/top_bar_view.h"
#include "game/ui/tutorial/flow/tutorial_flow.h"
#include "game/ui/tutorial/tutorial_prefs.h"

namespace nebrix {

void TutorialController::Start() {
    // Must come first: IsActiveAndEnabled reads two flags that are set here.
    LoadData();
    if (!IsActiveAndEnabled()) return;
    DisableTopBarButtons();
    engine::Runner::StartFor(*this, RunFlow());
}

engine::Routine TutorialController::RunFlow() {
    const TutorialFlow& flow = TutorialFlow::LoadFromResources();
    // Starts from the loaded index, so a stored tutorial resumes at its stage. With five stages,
    // an index of 5 skips the loop and goes straight to Complete.
    for (; _data.lastStage < std::ssize(flow.stages); ++_data.lastStage) {
        const TutorialStage& stage = flow.stages[_data.lastStage];
        for (const auto& action : stage.enterAction) action->Run(*this);
        co_await engine::NextFrame();
        // Watchers read the sets in _data again on this signal, so it has to follow the enter
        // actions and the clearing of the previous stage's data.
        onEnteredNewStage.Emit();

        // Not owned: the stage keeps the condition. A stage without one waits for nothing and goes
        // on to its completion actions.
        _condition = stage.completeCondition.get();
        if (_condition) _condition->Initialize(*this);
        while (_condition && !_condition->IsComplete(*this)) co_await engine::NextFrame();

        for (const auto& action : stage.onCompletedAction) action->Run(*this);
        // This class stores _data only here, with lastStage still naming the stage just finished,
        // as the loop raises it afterwards.
        if (stage.isCheckPoint) TutorialPrefs::SaveData(_data);
        _data.ClearStageData();
    }
    Complete();
}

void TutorialController::Complete() {
    TutorialPrefs::SaveIsTutorialComplete(true);
    _data.ClearTutorialData();
    // Set before the signal below, so that listeners who call RunningTutorial already get null.
    _isTutorialCompleted = true;
    EnableTopBarButtons();
    onComplete.Emit();
}

void TutorialController::Disable() {
    // Changes the stored switch but not _isTutorialActive, so it counts once LoadData reads it. As
    // the switch then exists, LoadData does not ask for the remote value.
    TutorialPrefs::SaveTutorialEnabled(false);
}

void TutorialController::LoadData() {
    _isTutorialCompleted = TutorialPrefs::LoadIsTutorialComplete();
    _isTutorialLocationSelected = TutorialPrefs::LoadIsTutorialLocationSelected();
    _isEventsEnabled = TutorialPrefs::LoadIsEventsEnabled();
    _isPopUpsEnabled = TutorialPrefs::LoadIsPopUpsEnabled();
    // A completed tutorial ignores any stored data, and a player without stored data starts from
    // the defaults.
    _data = _isTutorialCompleted ? TutorialData() : TutorialPrefs::TryLoadTutorialData().value_or(TutorialData());

    // The remote switch counts only at the first start.
    if (!TutorialPrefs::HasTutorialEnabled()) {
        TutorialPrefs::SaveTutorialEnabled(RSController::RSGetRemoteBool(RemoteKeysContainer::tutorialEnabledState));
    }
    _isTutorialActive = TutorialPrefs::LoadTutorialEnabled();
}

bool TutorialController::IsTaskComplete(int level, int task) const {
    return TutorialPrefs::LoadTutorialTaskIsComplete(level, task);
}

bool TutorialController::IsTaskRewardGot(int level, int task) const {
    return TutorialPrefs::LoadTutorialTaskIsRewardCollected(level, task);
}

void TutorialController::SaveCompleteTask(int level, int task) {
    // Task 0 stands for the whole level, as in IsLevelCompleted. Saving it again emits again,
    // since no earlier completion is checked.
    if (task == 0) onLevelCompleted.Emit(level);
    TutorialPrefs::SaveTutorialTaskIsComplete(level, task, true);
}

TutorialModeParameter TutorialController::GetModeParameter(int level) const {
    return TutorialModesContainer::LoadFromResources().GetDefaultModeParameters().at(level);
}

const TutorialGameModeParameters* TutorialController::GetGameModeParameters(int level) const {
    return TutorialModesContainer::LoadFromResources().GetMode(GetModeParameter(level).mode);
}

std::span<const TutorialTaskConfig> TutorialController::GetTasks(int level) const {
    const TutorialGameModeParameters* parameters = GetGameModeParameters(level);
    // A mode without parameters gives an empty span, so callers can loop over the tasks without a
    // null check.
    return parameters ? std::span(parameters->taskConfig) : std::span<const TutorialTaskConfig>();
}

Locations TutorialController::GetCurrentLocation() const {
    return Locations::Tutorial;
}

int TutorialController::GetSceneId() const {
    return TutorialModesContainer::LoadFromResources().GetCurrentParameters(_data.currentLocationId).sceneId;
}

int TutorialController::GetFirstSceneID() const {
    return _isTutorialLocationSelected ? GetSceneId() : MapsDataBase::GetMap(0).sceneId;
}

void TutorialController::SetLocationSelected(bool selected) {
    _isTutorialLocationSelected = selected;
    TutorialPrefs::SaveIsTutorialLocationSelected(selected);
}

void TutorialController::SetEventsEnabled(bool enabled) {
    _isEventsEnabled = enabled;
    TutorialPrefs::SaveIsEventsEnabled(enabled);
}

void TutorialController::SetPopUpsEnabled(bool enabled) {
    _isPopUpsEnabled = enabled;
    TutorialPrefs::SaveIsPopUpsEnabled(enabled);
}

void TutorialController::EnableTopBarButtons() {
    if (ApplicationController::topBar) ApplicationController::topBar->EnableButtons();
}

void TutorialController::DisableTopBarButtons() {
    if (ApplicationController::topBar) ApplicationController::topBar->DisableButtons();
}

void TutorialController::OnMainObjectsInitialized() {
    // Before the first stage, or in a stage without a condition, the call is dropped and not kept
    // for a later one.
    if (_condition) _condition->OnMainObjectsInitialized();
}

void TutorialController::ShowObjectOnMainCanvas(const engine::Template<>& prefab) {
    _mainCanvasObjects.Show(prefab, *ApplicationController::uiCanvas);
}

void TutorialController::ShowObjectOnOverlay(const engine::Template<>& prefab) {
    _overlayObjects.Show(prefab, *ApplicationController::overlayCanvas);
}

void TutorialController::CanvasObjects::Show(const engine::Template<>& prefab, engine::Node& canvas) {
    _objects[prefab] = prefab.Instantiate(canvas);
}

void TutorialController::CanvasObjects::Remove(const engine::Template<>& prefab) {
    // The object may already be gone, for instance with its canvas; its entry is removed all the
    // same.
    if (const auto* object = _objects.Find(prefab); object && *object) (*object)->Destroy();
    _objects.Remove(prefab);
}

void TutorialController::CanvasObjects::Clear() {
    for (const auto& [prefab, object] : _objects) {
        if (object) object->Destroy();
    }
    _objects.clear();
}

}  // namespace nebrix
