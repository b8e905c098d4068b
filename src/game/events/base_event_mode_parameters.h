#pragma once

#include <memory>

#include "engine/base/date_time.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "game/core/scenes/build_scenes.h"
#include "game/core/time/time_span_link.h"
#include "game/match/modes/base_game_mode_parameters.h"
#include "game/match/modes/game_mode_types.h"
#include "game/progression/locations.h"

namespace nebrix {

class EventModePopUp;
class EventModeUIHandler;
class GameController;
class OpenEventModePopUpButton;
class PauseFormView;

/// The design data that every variant of every event has. It is also the factory of what its family does its own way.
class BaseEventModeParameters : public BaseGameModeParameters {
public:
    void Describe(engine::Fields& fields) override;

    virtual std::unique_ptr<EventModeUIHandler> GetMenuHandler() const;
    /// Clears what the event's last run has stored.
    virtual void ResetProgress() const = 0;

    GameController& locationData() const;
    /// By the stored state. The end includes the time that rewards have added.
    engine::DateTime endTime() const;
    engine::DateTime cooldownEndTime() const;

    GameModeTypes eventType{};
    Locations location{};
    BuildScenes sceneId{};
    TimeSpanLink durationTime;
    TimeSpanLink cooldownTime;

    engine::Template<OpenEventModePopUpButton> openPopUpButton;
    engine::Template<EventModePopUp> popUp;
    engine::Term popUpTitleTerm;
    engine::Term popUpDescriptionTerm;
    engine::Template<PauseFormView> pauseForm;
    engine::Template<> gameOverForm;
};

}  // namespace nebrix
