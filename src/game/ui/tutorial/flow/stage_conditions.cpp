/*
 * Supplies the conditions that tutorial data can use to hold a stage until something has happened.
 * Some read current progress each time they are asked, so they can be true as soon as the stage
 * begins. Others gather their evidence from Initialize onwards, through a signal or a start time,
 * and must be initialized again on each entry. An or-condition joins several of them.
 */
#include "engine/base/time.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"
#include "game/progression/locations.h"
#include "game/progression/map/locations_preview.h"
#include "game/progression/pre_level/next_level_info_menu.h"
#include "game/progression/store/map_data.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/ui/tutorial/flow/tutorial_flow.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

using Condition = ITutorialStageCompleteCondition;
using Tutorial = TutorialController;

class PressTutorialObjectCompleteAction final : public Condition {
public:
    void Describe(engine::Fields& fields) override { fields.Required("button", _button); }
    // Only looks for the button in the pressed set and does not take it out, so it stays true for
    // as long as the controller's data keeps the press.
    bool IsComplete(const Tutorial& tutorial) override { return tutorial.data().pressedButton.Contains(_button); }

private:
    TutorialObject _button{};
};

class TutorialOrCompleteCondition final : public Condition {
public:
    void Describe(engine::Fields& fields) override { fields.Required("completeConditions", _completeConditions); }

    void Initialize(const Tutorial& tutorial) override {
        // Every member has to be initialized, not just the first: a signal condition connects
        // here, and a timer takes its start time here.
        for (const auto& condition : _completeConditions) condition->Initialize(tutorial);
    }

    bool IsComplete(const Tutorial& tutorial) override {
        // Stops at the first member that is complete, so later ones may not be asked in that frame
        // and should not count on it. With an empty list this is never complete.
        return std::ranges::any_of(_completeConditions,
                                   [&](const auto& condition) { return condition->IsComplete(tutorial); });
    }

private:
    std::vector<std::unique_ptr<Condition>> _completeConditions;
};

class WaitLevelComplete final : public Condition {
public:
    void Describe(engine::Fields& fields) override { fields.Required("levelId", _levelId).Range(0); }
    bool IsComplete(const Tutorial& tutorial) override { return tutorial.IsLevelCompleted(_levelId); }

private:
    int _levelId = 0;
};

/// Waits until the last thing that a signal has told since the stage began is `value`.
template <class Value, engine::Signal<Value>& (*Source)()>
class WaitFor : public Condition {
public:
    void Describe(engine::Fields& fields) override { fields.Required("value", _value); }
    // An empty optional equals no value, so at least one signal has to arrive after Initialize.
    // Only the latest counts: when waiting for 3, hearing 3 and then 5 between two checks leaves
    // the stage waiting.
    bool IsComplete(const Tutorial&) override { return _last == _value; }

    void Initialize(const Tutorial&) override {
        // Forgets what was heard during an earlier entry of the stage, which could otherwise
        // complete it at once.
        _last.reset();
        // The stage may be entered more than once; disconnecting first keeps this object from
        // being connected twice.
        Source().Disconnect(this);
        Source().Connect(this, [this](Value value) { _last = value; });
    }

private:
    Value _value{};
    std::optional<Value> _last;
};

using WaitLoadedScene = WaitFor<int, &StartGame::onSceneLoaded>;
using WaitLoadLocationPreviewWithLocation = WaitFor<Locations, &LocationsPreview::onPreviewLoaded>;
using WaitNextLevelInfoMenuOpenedWithTutorialLevel = WaitFor<int, &NextLevelInfoMenu::onOpenedWithTutorialLevel>;

// Needs both the expected scene and the main objects, in whichever order they are reported. Use it
// as a stage's own condition: TutorialOrCompleteCondition does not pass OnMainObjectsInitialized
// on, so as its member this would keep waiting.
class WaitLoadedSceneAndMainObjectsInit final : public WaitLoadedScene {
public:
    void OnMainObjectsInitialized() override { _areMainObjectsReady = true; }
    bool IsComplete(const Tutorial& tutorial) override { return _areMainObjectsReady && WaitFor::IsComplete(tutorial); }

    void Initialize(const Tutorial& tutorial) override {
        WaitFor::Initialize(tutorial);
        // Cleared on each entry, so that objects reported ready during an earlier one do not
        // count.
        _areMainObjectsReady = false;
    }

private:
    bool _areMainObjectsReady = false;
};

/// Of scaled time.
class WaitSecondsTutorialCompleteAction final : public Condition {
public:
    void Describe(engine::Fields& fields) override { fields.Required("secondsToWait", _secondsToWait).Range(0); }
    void Initialize(const Tutorial&) override { _start = engine::Time::now(); }
    // A stage entered at 12.0 with 5 seconds to wait completes at the first check from 17.0 on.
    // With 0 the first check is enough.
    bool IsComplete(const Tutorial&) override { return engine::Time::now() - _start >= _secondsToWait; }

private:
    int _secondsToWait = 0;
    double _start = 0;
};

class WaitStoryLevelComplete final : public Condition {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("mapId", _mapId).Range(0);
        fields.Required("levelId", _levelId).Range(0);
    }

    bool IsComplete(const Tutorial&) override {
        // Reads the level's progress and not an event, so a level finished before the stage began
        // passes at once.
        return LevelDataExtension::IsFirstTaskComplete(MapsDataBase::GetMap(_mapId).GetLevel(_levelId));
    }

private:
    int _mapId = 0;
    int _levelId = 0;
};

class WaitPlayerGainScore final : public Condition {
public:
    void Describe(engine::Fields& fields) override { fields.Required("score", _score); }

    bool IsComplete(const Tutorial&) override {
        // With no player there is no lookup, and a player without an entry in the scores gives
        // null as well; both count as not complete, even when the wanted score is 0.
        const int* score = LocalInformation::player
                               ? LocalInformation::scores.Find(engine::Ref<IEatable>(LocalInformation::player))
                               : nullptr;
        // At least, not exactly: a jump from 40 to 60 satisfies a wanted 50.
        return score && *score >= _score;
    }

private:
    int _score = 0;
};

ENGINE_RECORD(PressTutorialObjectCompleteAction);
ENGINE_RECORD(TutorialOrCompleteCondition);
ENGINE_RECORD(WaitLevelComplete);
ENGINE_RECORD(WaitLoadedScene);
ENGINE_RECORD(WaitLoadedSceneAndMainObjectsInit);
ENGINE_RECORD(WaitLoadLocationPreviewWithLocation);
ENGINE_RECORD(WaitNextLevelInfoMenuOpenedWithTutorialLevel);
ENGINE_RECORD(WaitSecondsTutorialCompleteAction);
ENGINE_RECORD(WaitStoryLevelComplete);
ENGINE_RECORD(WaitPlayerGainScore);

}  // namespace
}  // namespace nebrix
