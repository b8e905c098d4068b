/*
 * Keeps each event's progress in the platform's preferences: an integer state, and as text the
 * start time, the cooldown time and the bonus time. Each value has its own key for an event, while
 * the rotation's position has one key for them all. Nothing is cached, so each load reads the
 * preferences again. Starting and stopping an event change its state and write the times that
 * belong to the change.
 */
#include "game/events/event_modes_prefs.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text_format.h"
#include "engine/base/time.h"
#include "game/core/time/time_texts.h"
#include "game/events/event_family.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

constexpr std::string_view kState = "EventState";
constexpr std::string_view kStartTime = "EventStartTime";
constexpr std::string_view kCooldownTime = "EventCooldownTime";
constexpr std::string_view kBonusTime = "EventBonusTime";
constexpr std::string_view kLoopPosition = "EventCurrentLoopPosition";

/// By EventFamily. Saves hold these, so they never follow a class's name.
constexpr std::string_view kFamilyNames[] = {
    "Nebrix.GameModes.EventModes.GoldenFever.ZintsGameModeHandler",
    "Nebrix.GameModes.EventModes.Handlers.OddityGameModeHandler",
    "Nebrix.GameModes.EventModes.Handlers.CollectingObjectsGameModeHandler",
    "Nebrix.GameModes.EventModes.EatEnemies.EnemiesHuntGameModeHandler",
    "Nebrix.GameModes.EventModes.TimeIncreasingEvent.TimeIncreasingGameModeHandler",
};

// The family's number indexes the table of names, so a new family needs its name at the same
// position. Prefix, name and subtype are joined by underscores, and a change to one of them cuts
// the event off from what is already saved.
std::string Key(std::string_view prefix, GameModeTypes event) {
    return engine::Format("{0}_{1}_{2}", prefix, kFamilyNames[static_cast<int>(FamilyOf(event))], SubTypeOf(event));
}

void SaveEventState(GameModeTypes event, GameEventState state) {
    Prefs().SetInt(Key(kState, event), static_cast<int>(state));
}

std::optional<engine::DateTime> LoadTime(std::string_view prefix, GameModeTypes event) {
    return DateTimeExtension::TryConvertToDateTime(Prefs().GetString(Key(prefix, event)));
}

void SaveNow(std::string_view prefix, GameModeTypes event) {
    Prefs().SetString(Key(prefix, event), DateTimeExtension::ToXMLString(engine::Clock::Now()));
}

}  // namespace

GameEventState EventModesPrefs::LoadEventState(GameModeTypes event) {
    using enum GameEventState;
    const int stored = Prefs().GetInt(Key(kState, event));
    // States are saved as numbers, with Disabled as 0 and Cooldown as 2. Whatever is neither of
    // these, such as 7, loads as Enabled.
    return stored == static_cast<int>(Disabled) ? Disabled : stored == static_cast<int>(Cooldown) ? Cooldown : Enabled;
}

engine::DateTime EventModesPrefs::LoadEventStartTime(GameModeTypes event) {
    if (const auto start = LoadTime(kStartTime, event)) return *start;
    // For a disabled event nothing is written, so merely asking leaves no start time behind.
    if (LoadEventState(event) != GameEventState::Disabled) SaveNow(kStartTime, event);
    return engine::Clock::Now();
}

engine::DateTime EventModesPrefs::LoadEventCooldownTime(GameModeTypes event) {
    // Now is not written back here, so an unreadable cooldown time moves along with the clock from
    // call to call.
    return LoadTime(kCooldownTime, event).value_or(engine::Clock::Now());
}

engine::TimeSpan EventModesPrefs::LoadBonusTime(GameModeTypes event) {
    return TimeSpanExtension::TryConvertToTimeSpan(Prefs().GetString(Key(kBonusTime, event)))
        .value_or(engine::TimeSpan());
}

void EventModesPrefs::StartEvent(GameModeTypes event) {
    SaveEventState(event, GameEventState::Enabled);
    SaveNow(kStartTime, event);
}

void EventModesPrefs::StartEventCooldown(GameModeTypes event) {
    SaveEventState(event, GameEventState::Cooldown);
    SaveNow(kCooldownTime, event);
}

void EventModesPrefs::StopEventCooldown(GameModeTypes event) {
    // The start time is left alone, so the event goes on with the run it already had.
    SaveEventState(event, GameEventState::Enabled);
}

void EventModesPrefs::StopEvent(GameModeTypes event) {
    SaveEventState(event, GameEventState::Disabled);
    // StartEvent does not touch the bonus, so without this the time added to one run would
    // lengthen the next.
    SaveBonusTime(event, {});
}

void EventModesPrefs::SaveBonusTime(GameModeTypes event, engine::TimeSpan bonus) {
    Prefs().SetString(Key(kBonusTime, event), TimeSpanExtension::ToXMLString(bonus));
}

bool EventModesPrefs::HasLoopPosition() {
    return Prefs().HasKey(kLoopPosition);
}

int EventModesPrefs::LoadLoopPosition() {
    return Prefs().GetInt(kLoopPosition);
}

void EventModesPrefs::SaveLoopPosition(int position) {
    Prefs().SetInt(kLoopPosition, position);
}

}  // namespace nebrix
