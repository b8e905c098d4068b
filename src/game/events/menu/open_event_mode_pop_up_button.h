/*
 * Declares the map button that opens an event's popup and switches between looks, one of which
 * carries the cooldown text.
 */
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "game/events/menu/looks.h"

namespace nebrix {

class EventModePopUp;
class EventModeTimerText;

/// An event's button on the map.
class OpenEventModePopUpButton final : public engine::Component {
public:
    /// `Inactive` holds the cooldown's countdown.
    enum class Look { Active, Inactive, Complete };

    void Describe(engine::Fields& fields) override;

    void Init(EventModePopUp& popUp);
    // Every node in the map is switched, so a look without an entry leaves them all hidden.
    void SetLook(Look look) { ShowLook(_looks, look); }
    void SetCooldown(engine::TimeSpan left);

private:
    void OpenPopUp();

    Looks<Look> _looks;
    engine::Ref<EventModeTimerText> _timerText;
    engine::Ref<EventModePopUp> _popUp;
};

}  // namespace nebrix
