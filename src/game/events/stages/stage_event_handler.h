#pragma once

#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"
#include "game/events/event_mode_handler.h"
#include "game/events/stages/stage_after_game_ui.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/obj_score.h"

namespace nebrix {

class EventTaskUI;
class StageEventParameters;

/// A match for one stage of a rotating event. The first end that runs decides it.
class StageEventHandler : public EventModeHandler {
public:
    /// A stage of any event was won.
    static inline engine::Signal<> stageCompleted;

    /// This is one of the objects that the stage asks for.
    virtual bool IsWanted(const ObjScore&) const { return false; }

    void InitMainObjects(GameManager& manager) override;
    void OnStopGameReaction(GameManager& manager) override;
    void ForceCompleteStage() final;

protected:
    explicit StageEventHandler(const StageEventParameters& parameters, int startProgress = 0);

    int stageIndex() const { return _result.stageIndex; }
    const StageResult& result() const { return _result; }
    int goal() const;

    /// Counts until the goal is reached, and returns true for the step that reaches it.
    bool AddProgress(int amount = 1);
    void OnWin();
    void OnLose();
    /// Lets the player see what decided the match before it ends.
    void EndAfterDelay(void (StageEventHandler::*end)());

    /// "EventOddityFarm_Stage-0_" and then the suffix.
    std::string StageTag(std::string_view suffix) const;
    void SendTimeAnalytics(const std::string& eventName) const;

private:
    engine::Routine EndLater(void (StageEventHandler::*end)());

    const StageEventParameters& _stageParameters;
    StageResult _result;
    engine::Ref<EventTaskUI> _taskUI;
    /// In game time.
    double _startTime = 0;
};

}  // namespace nebrix
