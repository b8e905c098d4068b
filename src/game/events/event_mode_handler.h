#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/hud/pause/pause_form_view.h"
#include "game/match/flow/game_manager.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/match/modes/game_mode_types.h"
#include "game/match/modes/standard_mode_handler.h"
#include "game/progression/object_type.h"

namespace nebrix {

class BaseEventModeParameters;

/// A match of an event.
class IEventGameMode {
public:
    /// For the developer panel: wins the running match's stage, if the event has stages.
    virtual void ForceCompleteStage() = 0;

protected:
    ~IEventGameMode() = default;
};

/// What the matches of all events share: no story tasks, screens of their own, and by default no other holes.
class EventModeHandler : public StandardModeHandler, public IEventGameMode {
public:
    GameModeTypes type() const final;
    int playersCount() const override { return 1; }
    bool isHaveStoryTasks() const final { return false; }

    engine::Node& CreateGameOverObject(GameManager& manager, engine::Camera& mainCamera) final;
    PauseFormView& CreatePauseObject() final;
    void RefreshProgressTasks(std::optional<ObjectType>, bool, bool) final {}
    void RefreshCompleteTasks(bool) final {}
    void ForceCompleteStage() override {}

protected:
    explicit EventModeHandler(const BaseEventModeParameters& parameters);

    ModeTerms terms() const override { return {"Modes/PreSolo", "Modes/PreSoloDesc"}; }

    /// The match clock with the skin's bonus, and the share of the location that is eaten.
    static void CreateSoloDisplays(GameManager& manager, int roundTime);
    /// Practically everything is eaten.
    static bool IsCleared();
    /// The lone player is first when the clock runs out.
    static void WinOnTime(GameManager& manager);
    /// Leaves the results a moment to appear first.
    static void TryShowInterstitialDelayed();

private:
    const BaseEventModeParameters& _eventParameters;
};

}  // namespace nebrix
