/*
 * Registers the command that starts a chosen event with fresh progress. For a staged event it
 * first turns the rotation to it and wins the stages asked for.
 */
#include <algorithm>

#include "drive/command.h"
#include "engine/base/enum.h"
#include "game/events/event_modes_container.h"
#include "game/events/event_modes_prefs.h"
#include "game/events/stages/stage_event_parameters.h"

namespace drive {
namespace {

using namespace nebrix;

/// Turns the rotation to this variant, with so many stages won and claimed.
void StartRotatingEvent(const StageEventParameters& event, int stagesDone) {
    const std::vector<GameModeTypes>& order = EventModesContainer::LoadFromResources().order;
    for (const GameModeTypes other : order) EventModesPrefs::StopEvent(other);
    // The position is the event's index in the order: the third one saves 2.
    EventModesPrefs::SaveLoopPosition(static_cast<int>(std::ranges::find(order, event.eventType) - order.begin()));
    for (int stage = 0; stage < stagesDone; ++stage) {
        // Each stage is won before it is claimed.
        event.progress().WinStage();
        event.progress().ClaimStage(stage, StageProgress::ClaimedOn::PopUp);
    }
}

/// Takes effect at the next visit of the map.
const Command kEvent("event", [](Words& words, Json&) {
    const auto mode = engine::ParseEnum<GameModeTypes>("Event" + words.Text());
    if (!mode) throw Failure("no such event");
    const BaseEventModeParameters& event = EventModesContainer::LoadFromResources().GetParameters(*mode);
    // Reset first, so that the stages won below count from none.
    event.ResetProgress();
    // Other events do not read a stage count, so one given to them is left over and fails the
    // command.
    if (const auto* rotating = dynamic_cast<const StageEventParameters*>(&event)) {
        StartRotatingEvent(*rotating, words.HasMore() ? words.Integer() : 0);
    }
    // Must come last, because StartRotatingEvent stops every event in the order, this one
    // included.
    EventModesPrefs::StartEvent(*mode);
});

}  // namespace
}  // namespace drive
