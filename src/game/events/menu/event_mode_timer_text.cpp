/*
 * Picks the text for a countdown by its largest unit that is not zero, and hands the label that
 * unit and the next smaller one.
 */
#include "game/events/menu/event_mode_timer_text.h"

#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace nebrix {

ENGINE_COMPONENT(EventModeTimerText);

void EventModeTimerText::SetValue(engine::TimeSpan time) {
    const auto show = [&label = node().Require<engine::Label>()](std::string_view term, int first, int second) {
        label.SetTerm(term);
        label.SetParameter("$", first);
        label.SetParameter("%", second);
    };
    // The order matters, as the first match wins: 1 day 3 hours 20 minutes shows 1 and 3, while 45
    // seconds falls through to the last line.
    if (time.days() > 0) return show("UI/EventTimeDayHour", time.days(), time.hours());
    if (time.hours() > 0) return show("UI/EventTimeHourMinute", time.hours(), time.minutes());
    if (time.minutes() > 0) return show("UI/EventTimeMinuteSecond", time.minutes(), time.seconds());
    show("UI/EventTimeSecond", time.seconds(), 0);
}

}  // namespace nebrix
