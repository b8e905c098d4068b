/*
 * Turns an event into a reward: granting it starts the event instead of adding an amount. The
 * shared template reads the name term and the event type from data and answers the name lookups,
 * and each final class adds only the menu call that fits its type.
 */
#include "engine/data/codecs.h"
#include "engine/text/localization.h"
#include "game/economy/rewards/kinds/named_bonus.h"
#include "game/events/event_modes_ui.h"

namespace nebrix {
namespace {

/// Starts one variant of an event, through the menu that the reward's source hands to the shown copy.
template <class EventType>
class EventBonus : public NamedBonus, public IEventReward {
public:
    void Describe(engine::Fields& fields) override {
        NamedBonus::Describe(fields);
        fields.Required("nameTerm", _nameTerm);
        fields.Required("eventType", _eventType);
    }

    std::string term() const final { return _nameTerm.name; }
    // Must run before GetBonus, which calls straight through this menu.
    void SetEventsUI(EventModesUI& eventModes) final { _eventModes = eventModes; }

protected:
    engine::Term _nameTerm;
    EventType _eventType{};
    engine::Ref<EventModesUI> _eventModes;
};

class BonusZintsEvent final : public EventBonus<ZintsEventType> {
public:
    void GetBonus() override { _eventModes->StartZintsEvent(_eventType); }
};

class BonusOddityEvent final : public EventBonus<OddityEventType> {
public:
    void GetBonus() override { _eventModes->StartOddityEvent(_eventType, false); }
};

ENGINE_COMPONENT(BonusZintsEvent);
ENGINE_COMPONENT(BonusOddityEvent);

}  // namespace

}  // namespace nebrix
