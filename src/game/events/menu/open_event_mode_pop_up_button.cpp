/*
 * Connects the map button to its popup: the handler sets the look and the cooldown text, and a tap
 * opens the popup. Init must supply the popup before the first tap.
 */
#include "game/events/menu/open_event_mode_pop_up_button.h"

#include "engine/data/codecs.h"
#include "game/events/menu/event_mode_pop_up.h"
#include "game/events/menu/event_mode_timer_text.h"

namespace nebrix {

ENGINE_COMPONENT(OpenEventModePopUpButton);

void OpenEventModePopUpButton::Describe(engine::Fields& fields) {
    fields.Required("looks", _looks);
    fields.Required("timerText", _timerText);
    fields.Operation("OpenPopUp", this, &OpenEventModePopUpButton::OpenPopUp);
}

void OpenEventModePopUpButton::Init(EventModePopUp& popUp) {
    _popUp = popUp;
}

void OpenEventModePopUpButton::SetCooldown(engine::TimeSpan left) {
    _timerText->SetValue(left);
}

void OpenEventModePopUpButton::OpenPopUp() {
    // Opens at once, without the queue that Greet uses.
    _popUp->Show(true);
}

}  // namespace nebrix
