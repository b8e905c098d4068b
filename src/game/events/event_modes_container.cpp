/*
 * Loads the rotation of events and answers questions about the current one. The stored loop
 * position selects a mode from the order, and the mode selects its parameters, which give the end
 * times and progress.
 */
#include "game/events/event_modes_container.h"

#include <stdexcept>

#include "engine/base/enum.h"
#include "engine/data/codecs.h"
#include "game/events/base_event_mode_parameters.h"
#include "game/events/event_family.h"
#include "game/events/event_modes_prefs.h"
#include "game/events/stages/stage_event_parameters.h"

namespace nebrix {
namespace {

const BaseEventModeParameters& CurrentEvent() {
    const auto& container = EventModesContainer::LoadFromResources();
    return container.GetParameters(container.GetElement(EventModesPrefs::LoadLoopPosition()));
}

}  // namespace

ENGINE_RECORD(EventModesContainer);

const EventModesContainer& EventModesContainer::LoadFromResources() {
    return engine::LoadAsset<EventModesContainer>("event_modes_container");
}

void EventModesContainer::Describe(engine::Fields& fields) {
    fields.Required("order", order);
    fields.Required("variants", _variants);
}

// Lets the lookups rely on the data: GetElement needs a first entry to fall back on, and each mode
// in the order needs parameters. FamilyOf itself throws for a mode that is no event.
void EventModesContainer::AfterLoad() {
    if (order.empty()) throw std::invalid_argument("the order is empty");
    for (const GameModeTypes event : order) {
        if (FamilyOf(event) == EventFamily::GoldenFever || !_variants.Find(event))
            throw std::invalid_argument(engine::EnumName(event) + " is no rotating variant");
    }
}

const BaseEventModeParameters& EventModesContainer::GetParameters(GameModeTypes event) const {
    return *_variants.at(event);
}

// With three entries, position 2 gives the last, while 3 or -1 gives the first.
GameModeTypes EventModesContainer::GetElement(int position) const {
    return order[HasElement(position) ? position : 0];
}

bool EventModesContainer::HasElement(int position) const {
    return position >= 0 && position < std::ssize(order);
}

engine::DateTime EventsExtension::GetEventEndDateTime() {
    return CurrentEvent().endTime();
}

engine::DateTime EventsExtension::GetEventCooldownEndDateTime() {
    return CurrentEvent().cooldownEndTime();
}

// The cast to a reference throws std::bad_cast if the current event has no stages, so each event
// in the order must have them.
bool EventsExtension::IsCurrentEventDone() {
    return dynamic_cast<const StageEventParameters&>(CurrentEvent()).progress().IsCompleted();
}

}  // namespace nebrix
