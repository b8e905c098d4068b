/*
 * Reads the design data that event variants have in common and combines it with the stored state.
 * The event's code leads to its family, the family to a set of locations, and that set to the
 * location's data. The end times are worked out from saved moments at each call, so a change in
 * the stored state shows at once.
 */
#include "game/events/base_event_mode_parameters.h"

#include <stdexcept>

#include "engine/base/enum.h"
#include "engine/data/codecs.h"
#include "game/core/containers/game_controller.h"
#include "game/events/event_family.h"
#include "game/events/event_modes_prefs.h"
#include "game/events/menu/event_mode_pop_up.h"
#include "game/events/menu/event_mode_ui_handler.h"
#include "game/events/menu/open_event_mode_pop_up_button.h"
#include "game/hud/pause/pause_form_view.h"
#include "game/progression/design/locations_data_container.h"

namespace nebrix {
namespace {

// Each family returns from its own case, and the story's locations serve only a value outside the
// enumeration. A new family needs a case here, or it would silently use the story's.
const LocationsDataContainer& LocationsOf(EventFamily family) {
    const auto& all = LocationsDataContainersContainer::instance();
    switch (family) {
        case EventFamily::GoldenFever: return all.goldenFeverEvent;
        case EventFamily::Oddity: return all.oddityEvent;
        case EventFamily::CollectingObjects: return all.collectingObjectsEvent;
        case EventFamily::EnemiesHunt: return all.enemiesHuntEvent;
        case EventFamily::TimeIncreasing: return all.timeIncreasingEvent;
    }
    return all.story;
}

}  // namespace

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

// The plain handler, for families that do not override this.
std::unique_ptr<EventModeUIHandler> BaseEventModeParameters::GetMenuHandler() const {
    return std::make_unique<EventModeUIHandler>(*this);
}

// Throws in two cases: FamilyOf rejects a mode that is no event, and a location missing from the
// family's set ends in the logic_error.
GameController& BaseEventModeParameters::locationData() const {
    if (GameController* data = LocationsOf(FamilyOf(eventType)).GetLocationData(location)) return *data;
    throw std::logic_error(engine::EnumName(location) + " has no location data");
}

// A start at 10:00 with a duration of 2 hours and 15 minutes of bonus time ends at 12:15.
engine::DateTime BaseEventModeParameters::endTime() const {
    return EventModesPrefs::LoadEventStartTime(eventType) + durationTime.timeSpan() +
           EventModesPrefs::LoadBonusTime(eventType);
}

// Counts from a stored time of its own and not from endTime(), so bonus time does not enter the
// sum here.
engine::DateTime BaseEventModeParameters::cooldownEndTime() const {
    return EventModesPrefs::LoadEventCooldownTime(eventType) + cooldownTime.timeSpan();
}

}  // namespace nebrix
