#pragma once

#include <span>

#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/ui/tutorial/tutorial_data.h"

namespace nebrix {

class ITutorialStageCompleteCondition;
class TutorialGameModeParameters;
enum class Locations : uint8_t;
struct TutorialFlow;
struct TutorialModeParameter;
struct TutorialTaskConfig;

/// The state of the first-run tutorial, which nearly every screen asks about. It lives in the ContextHUB; whoever
/// finds none there treats the tutorial as absent. Switches and task flags are stored as they change.
class TutorialController : public engine::Object {
public:
    static constexpr int LEVELS_COUNT = TutorialData::LEVELS_COUNT;

    engine::Signal<> onEnteredNewStage;
    engine::Signal<> onComplete;
    /// With the level, just before its first task is stored as complete.
    engine::Signal<int> onLevelCompleted;

    /// Loads the stored state and, unless the tutorial is off or done, runs it.
    void Start();
    /// Call before Start: the tutorial never runs for this player.
    void Disable();

    /// Stays true after completion; most callers want IsActiveAndEnabled.
    bool isTutorialActive() const { return _isTutorialActive; }
    bool isTutorialCompleted() const { return _isTutorialCompleted; }
    bool isTutorialLocationSelected() const { return _isTutorialLocationSelected; }
    bool isPopUpsEnabled() const { return _isPopUpsEnabled; }
    bool isEventsEnabled() const { return _isEventsEnabled; }
    bool IsActiveAndEnabled() const { return _isTutorialActive && !_isTutorialCompleted; }
    TutorialData& data() { return _data; }
    const TutorialData& data() const { return _data; }

    // Levels and their tasks.
    bool IsLevelCompleted(int level) const { return IsTaskComplete(level, 0); }
    bool IsTaskComplete(int level, int task) const;
    bool IsTaskRewardGot(int level, int task) const;
    int GetLastUnlockedLevel() const { return IsLevelCompleted(0) ? 1 : 0; }
    /// Stored at the next checkpoint.
    void SetCurrentLevel(int level) { _data.currentLevelId = level; }
    void SaveCompleteTask(int level, int task);

    /// The level's mode and match time, and that mode's tasks.
    TutorialModeParameter GetModeParameter(int level) const;
    const TutorialGameModeParameters* GetGameModeParameters(int level) const;
    std::span<const TutorialTaskConfig> GetTasks(int level) const;

    Locations GetCurrentLocation() const;
    /// The build index of the tutorial location's scene.
    int GetSceneId() const;
    /// That scene while the tutorial location is selected, else the first story location's.
    int GetFirstSceneID() const;

    // Switches.
    void SelectTutorialLocationMap() { SetLocationSelected(true); }
    void DeselectTutorialMap() { SetLocationSelected(false); }
    void EnableEvents() { SetEventsEnabled(true); }
    void DisableEvents() { SetEventsEnabled(false); }
    void EnablePopUps() { SetPopUpsEnabled(true); }
    void DisablePopUps() { SetPopUpsEnabled(false); }
    void EnableTopBarButtons();
    void DisableTopBarButtons();

    /// The match calls this when its main objects are ready.
    void OnMainObjectsInitialized();

    // What the stages place on the canvases. Only the newest object of a template is remembered.
    void ShowObjectOnMainCanvas(const engine::Template<>& prefab);
    void ShowObjectOnOverlay(const engine::Template<>& prefab);
    void RemoveObjectFromMainCanvas(const engine::Template<>& prefab) { _mainCanvasObjects.Remove(prefab); }
    void RemoveObjectFromOverlay(const engine::Template<>& prefab) { _overlayObjects.Remove(prefab); }
    void ClearMainCanvasObjects() { _mainCanvasObjects.Clear(); }
    void ClearOverlay() { _overlayObjects.Clear(); }

private:
    class CanvasObjects {
    public:
        void Show(const engine::Template<>& prefab, engine::Node& canvas);
        void Remove(const engine::Template<>& prefab);
        void Clear();

    private:
        engine::OrderedMap<engine::Template<>, engine::Ref<engine::Node>> _objects;
    };

    void LoadData();
    engine::Routine RunFlow();
    void Complete();
    void SetLocationSelected(bool selected);
    void SetEventsEnabled(bool enabled);
    void SetPopUpsEnabled(bool enabled);

    TutorialData _data;
    /// What the current stage waits for.
    ITutorialStageCompleteCondition* _condition = nullptr;
    CanvasObjects _mainCanvasObjects;
    CanvasObjects _overlayObjects;
    bool _isTutorialActive = false;
    bool _isTutorialCompleted = false;
    bool _isTutorialLocationSelected = false;
    bool _isPopUpsEnabled = false;
    bool _isEventsEnabled = false;
};

}  // namespace nebrix
