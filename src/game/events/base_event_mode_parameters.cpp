#include "game/events/base_event_mode_parameters.h"

#include <stdexcept>

#include "engine/base/enum.h"
#include "engine/data/codecs.h"
#include "game/core/containers/game_controller.h"
#include "game/events/event_modes_prefs.h"
#include "game/events/menu/event_mode_pop_up.h"
#include "game/events/menu/event_mode_ui_handler.h"
#include "game/events/menu/open_event_mode_pop_up_button.h"
#include "game/hud/pause/pause_form_view.h"
#include "game/progression/design/locations_data_container.h"

namespace nebrix {

void BaseEventModeParameters::Describe(engine::Fields& fields) {
    BaseGameModeParameters::Describe(fields);
    fields.Required("eventType", eventType);
    fields.Required("location", location);
    fields.Required("sceneId", sceneId);
    fields.Required("durationTime", durationTime);
    fields.Required("cooldownTime", cooldownTime);
    fields.Required("openPopUpButton", openPopUpButton);
    fields.Required("popUp", popUp);
    fields.Required("popUpTitleTerm", popUpTitleTerm);
    fields.Required("popUpDescriptionTerm", popUpDescriptionTerm);
    fields.Required("pauseForm", pauseForm);
    fields.Required("gameOverForm", gameOverForm);
}

std::unique_ptr<EventModeUIHandler> BaseEventModeParameters::GetMenuHandler() const {
    return std::make_unique<EventModeUIHandler>(*this);
}

GameController& BaseEventModeParameters::locationData() const {
    if (GameController* data = LocationsDataContainersContainer::instance().story.GetLocationData(location))
        return *data;
    throw std::logic_error(engine::EnumName(location) + " has no location data");
}

engine::DateTime BaseEventModeParameters::endTime() const {
    return EventModesPrefs::LoadEventStartTime(eventType) + durationTime.timeSpan() +
           EventModesPrefs::LoadBonusTime(eventType);
}

engine::DateTime BaseEventModeParameters::cooldownEndTime() const {
    return EventModesPrefs::LoadEventCooldownTime(eventType) + cooldownTime.timeSpan();
}

}  // namespace nebrix
