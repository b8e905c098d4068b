/*
 * Brings up the running events when the map opens, and starts the rotation's next event if no
 * rotating one is active. Rewards enter through StartOrExtend, which adds time to a running event
 * or starts it afresh. A fresh start and the opening scan both end in IsActiveAndInit, where
 * handlers are made and added to the list. A rotating handler that completes calls
 * StartNextLoopEvent, so the rotation also moves on while the map stays open.
 */
#include "game/events/event_modes_ui.h"

#include <algorithm>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/data/codecs.h"
#include "engine/host/application.h"
#include "engine/scene/node.h"
#include "game/core/events/context_hub.h"
#include "game/events/base_event_mode_parameters.h"
#include "game/events/event_family.h"
#include "game/events/event_modes_container.h"
#include "game/events/event_modes_prefs.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "game/ui/tutorial/tutorial_data.h"
#include "game/ui/tutorial/tutorial_pop_ups.h"

namespace nebrix {
namespace {

constexpr EventFamily kRotatingFamilies[] = {EventFamily::TimeIncreasing, EventFamily::Oddity,
                                             EventFamily::CollectingObjects, EventFamily::EnemiesHunt};

const EventModesContainer& Container() {
    return EventModesContainer::LoadFromResources();
}

bool IsRunning(GameModeTypes event) {
    return EventModesPrefs::LoadEventState(event) != GameEventState::Disabled;
}

/// The running event that a grant of this one extends.
std::optional<GameModeTypes> FindEventToExtend(GameModeTypes event) {
    const EventFamily family = FamilyOf(event);
    if (family == EventFamily::TimeIncreasing) return std::nullopt;
    // If one Oddity variant runs and another is granted, the running one is returned. Golden
    // fever, collecting and the hunt match only the very same event.
    for (const GameModeTypes variant : family == EventFamily::Oddity ? VariantsOf(family) : std::vector{event}) {
        if (IsRunning(variant)) return variant;
    }
    return std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(EventModesUI);

/// A new start of the game is a new session.
const engine::Connection EventModesUI::kForgetAtRunEnd =
    engine::Application::onRunEnded().ConnectForever([] { isCompleteEventMatch = isShowedPopUpInThisSession = false; });

void EventModesUI::Describe(engine::Fields& fields) {
    fields.Required("buttonPlaces", _buttonPlaces);
    fields.Required("popUpParent", _popUpParent);
}

void EventModesUI::StartZintsEvent(ZintsEventType subType) {
    StartOrExtend(ModeOf(subType), false);
}

void EventModesUI::StartOddityEvent(OddityEventType subType, bool isNeedPopUp) {
    StartOrExtend(ModeOf(subType), isNeedPopUp);
}

engine::Node& EventModesUI::FreeButtonPlace() const {
    for (const auto& place : _buttonPlaces) {
        if (std::ranges::none_of(place->children(), &engine::Node::activeSelf)) return *place;
    }
    return *_buttonPlaces.back();
}

void EventModesUI::OnStart() {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    if (tutorial && tutorial->IsActiveAndEnabled() && !tutorial->isEventsEnabled()) return;

    const bool insists = isCompleteEventMatch || TutorialPopUps::IsWanted(TutorialObject::EventPopUp);
    // The first visit of a session shows the popup, and a later one does not. After an event match
    // it is shown again, this time with interactableFade off.
    const bool isNeedPopUp = insists || !isShowedPopUpInThisSession;
    if (!IsActiveLoopEvents({.isNeedPopup = isNeedPopUp, .interactableFade = !insists}))
        StartNextLoopEvent(isNeedPopUp);
    CheckRewardEvents();
    isShowedPopUpInThisSession = true;
    isCompleteEventMatch = false;
}

void EventModesUI::CheckRewardEvents() {
    for (const GameModeTypes event : VariantsOf(EventFamily::GoldenFever)) IsActiveAndInit(event, {});
}

bool EventModesUI::IsActiveLoopEvents(EventStartConfig config) {
    const auto activate = [&](GameModeTypes event) { return IsActiveAndInit(event, config); };
    bool isAnyActive = false;
    // any_of stops at the first variant that comes up, so a family shows at most one here, while
    // |= still lets the families after it have their turn.
    for (const EventFamily family : kRotatingFamilies) isAnyActive |= std::ranges::any_of(VariantsOf(family), activate);
    return isAnyActive;
}

void EventModesUI::StartNextLoopEvent(bool isNeedPopUp) {
    int position = 0;
    if (EventModesPrefs::HasLoopPosition()) {
        const int last = EventModesPrefs::LoadLoopPosition();
        const GameModeTypes previous = Container().GetElement(last);
        // This comes before the next start: if both were Oddity variants, the one still running
        // would be extended instead.
        EventModesPrefs::StopEvent(previous);
        for (const auto& handler : _handlers) {
            if (handler->event() == previous) handler->Withdraw();
        }
        // With four events in the order, 3 is followed by 4, which is saved as it is and stands
        // for the first element. Next time 4 is not in the order, so it counts as 0 and gives 1,
        // the second element.
        position = (Container().HasElement(last) ? last : 0) + 1;
    }
    EventModesPrefs::SaveLoopPosition(position);
    StartOrExtend(Container().GetElement(position), isNeedPopUp);
}

void EventModesUI::StartOrExtend(GameModeTypes event, bool isNeedPopUp) {
    if (const auto running = FindEventToExtend(event)) return AddTime(*running);
    EventModesPrefs::StartEvent(event);
    // An extension has returned by now, so it keeps the progress made so far.
    Container().GetParameters(event).ResetProgress();
    IsActiveAndInit(event, {.isNeedPopup = isNeedPopUp});
}

void EventModesUI::AddTime(GameModeTypes event) {
    const engine::TimeSpan duration = Container().GetParameters(event).durationTime.timeSpan();
    // Grants add up: with a duration of two hours, two of them add four. The sum is stored before
    // the timers restart.
    EventModesPrefs::SaveBonusTime(event, EventModesPrefs::LoadBonusTime(event) + duration);
    for (const auto& handler : _handlers) {
        if (handler->event() == event) handler->RestartTimer();
    }
}

bool EventModesUI::IsActiveAndInit(GameModeTypes event, EventStartConfig config) {
    if (!IsRunning(event)) return false;
    std::unique_ptr<EventModeUIHandler> created = Container().GetParameters(event).GetMenuHandler();
    // A stored state is not enough: a handler that reports itself inactive is dropped before it
    // gets a button.
    if (!created->IsActive()) return false;

    // The list holds pointers, so this reference stays good even if a completion adds another
    // handler and the vector grows.
    EventModeUIHandler& handler = *_handlers.emplace_back(std::move(created));
    if (FamilyOf(event) != EventFamily::GoldenFever)
        handler.onComplete.Connect(this, [this] { StartNextLoopEvent(false); });
    handler.CreateUI(FreeButtonPlace(), *_popUpParent);
    handler.OnEventActive(config);
    return true;
}

}  // namespace nebrix
