/*
 * Runs an event match in which objects must be eaten before a countdown ends, while clocks add
 * seconds to it. The parameters record holds the settings and hands out the stored progress, the
 * menu handler and the match handler. InitMainObjects starts the timer and then places the stage's
 * clocks, which send their seconds back to the timer through IncreaseTime. Eating objects leads to
 * the win through OnEatFoodMath, and OnTimerEnd is the loss.
 */
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/extensions/array_extension.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/events/menu/event_mode_ui_handler.h"
#include "game/events/stages/stage_event_handler.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/stages/stage_event_ui_handler.h"
#include "game/events/stages/stage_progress.h"
#include "game/events/time_race/clock_food.h"
#include "game/events/time_race/time_increasing_event_timer_ui.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"

namespace nebrix {
namespace {

using Match = LocalInformation;

// Adds the clocks to a stage: clockSpawnPoints yields the possible spots, and
// maxNumberOfClocksInScene caps how many of them are used in one match.
struct TimeIncreasingEventStageData : EventStageData {
    void Describe(engine::Fields& fields) {
        EventStageData::Describe(fields);
        fields.Required("maxNumberOfClocksInScene", maxNumberOfClocksInScene).Range(0);
        fields.Required("clockSpawnPoints", clockSpawnPoints);
    }

    int maxNumberOfClocksInScene = 0;
    ClocksSpawnPoints clockSpawnPoints;
};

/// A cooldown that ends on the menu stays stored until the next visit.
class TimeIncreasingModeUIHandler final : public StageEventUIHandler {
public:
    using StageEventUIHandler::StageEventUIHandler;

private:
    void OnCooldownEnd() override { LeaveCooldownLook(); }
};

/// The time race: so many objects of any size before a short countdown ends, which clocks prolong.
class TimeIncreasingGameModeParameters final
    : public WithStages<CountedStagesParameters, TimeIncreasingEventStageData> {
public:
    void Describe(engine::Fields& fields) override {
        WithStages::Describe(fields);
        fields.Required("initialTime", initialTime).Range(1);
        fields.Required("timerUI", timerUI);
        fields.Required("clockFoodPrefab", clockFoodPrefab);
        fields.Required("clocksCollectedScoreView", clocksCollectedScoreView);
    }

    // Defined after the handler class, which in turn needs this type to be complete.
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;

    std::unique_ptr<EventModeUIHandler> GetMenuHandler() const override {
        return std::make_unique<TimeIncreasingModeUIHandler>(*this);
    }

    StageProgress& progress() const override {
        // Made at the first call and then shared by all callers. The strings are the keys of the
        // stored progress, so their uneven spelling has to stay: under another key the saved
        // progress would not be found.
        static CountedStagesPrefs prefs({
            .stagesDoneCount = "TIME_INCREASING_STAGE_DONE_COUNT",
            .isClaimedStageReward = "TIME_INCREASINGIS_CLAIMED_STAGE_REWARD",
            .claimedRewardsCount = "TIME_INCREASINGCLAIMED_REWARDS_COUNT",
            .isClaimedGift = "TIME_INCREASINGIS_CLAIMED_GIFT",
        });
        return prefs;
    }

    /// In seconds.
    int initialTime = 0;
    engine::Template<TimeIncreasingEventTimerUI> timerUI;
    engine::Template<ClockFood> clockFoodPrefab;
    engine::Template<> clocksCollectedScoreView;
};

class TimeIncreasingGameModeHandler final : public StageEventHandler {
public:
    explicit TimeIncreasingGameModeHandler(const TimeIncreasingGameModeParameters& parameters)
        : StageEventHandler(parameters), _parameters(parameters) {}

    // A clock carries an ObjScore like other food and is told apart by the ClockFood on the same
    // node.
    bool IsWanted(const ObjScore& food) const override { return food.node().Get<ClockFood>() != nullptr; }

    void InitMainObjects(GameManager& manager) override {
        StageEventHandler::InitMainObjects(manager);
        Match::player->hasAddScoreAnimation = false;
        _timer = _parameters.timerUI.Instantiate(*Match::mainCanvas);
        // The timer has to exist before the clocks are placed, because a clock that is eaten calls
        // IncreaseTime, which uses it.
        _timer->StartTimer(manager, _parameters.initialTime);
        PlaceClocks(_parameters.stage(stageIndex()));
    }

    void OnPlayerScoreAddReaction(PlayerControl& player) override {
        ResortRanking();
        // Each object shows as 1 whatever its size, in step with AddProgress, which takes no
        // amount.
        player.ShowAddScore(1, ApplicationController::prefabs().scoreAddExampleFood);
    }

    void OnEatFoodMath(ObjScore& food) override {
        // The object is sent to respawn before the goal is checked, so this happens for the
        // winning one too.
        RespawnFood(food, _parameters.timeToRespawnFood);
        if (AddProgress()) OnWin();
    }

    // The goal is checked at each object eaten, so there is nothing left to compare when the time
    // runs out.
    void OnTimerEnd(GameManager&) override { OnLose(); }

    void OnStopGameReaction(GameManager& manager) override {
        // Switching the node off also runs the timer's OnDisable, which ends the low-time sound.
        _timer->node().SetActive(false);
        StageEventHandler::OnStopGameReaction(manager);
    }

private:
    void PlaceClocks(const TimeIncreasingEventStageData& stage) {
        std::vector<engine::Vec3> points = stage.clockSpawnPoints.GetSpawnPoints(*Match::locationGO);
        // The spots are the same in every match, but the choice among them is random: with 12
        // spots and a maximum of 8, a different 8 may be taken each time, while 5 spots are all
        // used. The cast relies on the range set in Describe, since a negative maximum would
        // become a huge number and lift the cap.
        if (const auto most = static_cast<size_t>(stage.maxNumberOfClocksInScene); most < points.size()) {
            points = ArrayExtension::SelectRandomElements(std::move(points), most);
        }

        // The points are in the location's space but are converted through this child, which is
        // right as long as the child keeps the location's own position and turn.
        engine::Node& parent = Match::locationGO->CreateChild("Clocks Parent");
        for (const engine::Vec3& point : points) {
            ClockFood& clock = _parameters.clockFoodPrefab.Instantiate(parent, parent.ToWorld(point));
            clock.onEated.Connect(this, [this](int seconds) { IncreaseTime(seconds); });
            // Comes last because it records the position that the clock was just given and enters
            // it into the match, by which time its seconds already have a listener.
            clock.Initialize();
        }
    }

    void IncreaseTime(int seconds) {
        _timer->IncreaseSeconds(seconds);
        Match::player->ShowAddScore(seconds, _parameters.clocksCollectedScoreView);
    }

    // Held by reference, so the record must outlive the handler.
    const TimeIncreasingGameModeParameters& _parameters;
    engine::Ref<TimeIncreasingEventTimerUI> _timer;
};

std::shared_ptr<BaseGameModeHandler> TimeIncreasingGameModeParameters::GetModeHandler() const {
    return std::make_shared<TimeIncreasingGameModeHandler>(*this);
}

}  // namespace

ENGINE_RECORD(TimeIncreasingGameModeParameters);

}  // namespace nebrix
