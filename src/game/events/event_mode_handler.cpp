/*
 * Supplies what event matches share: the forms from the design data, the displays of a solo match
 * and the checks that end it. The forms are placed on the main canvas of the running match, so
 * that canvas must exist first.
 */
#include "game/events/event_mode_handler.h"

#include <utility>

#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/extensions/scene_extensions.h"
#include "game/core/state/local_information.h"
#include "game/events/base_event_mode_parameters.h"

namespace nebrix {
namespace {

using Match = LocalInformation;

constexpr float kClearedPercent = 99;
constexpr float kInterstitialDelay = 0.5f;

}  // namespace

EventModeHandler::EventModeHandler(const BaseEventModeParameters& parameters)
    : StandardModeHandler(parameters), _eventParameters(parameters) {}

GameModeTypes EventModeHandler::type() const {
    return _eventParameters.eventType;
}

engine::Node& EventModeHandler::CreateGameOverObject(GameManager&, engine::Camera&) {
    return _eventParameters.gameOverForm.Instantiate(*Match::mainCanvas);
}

PauseFormView& EventModeHandler::CreatePauseObject() {
    return _eventParameters.pauseForm.Instantiate(*Match::mainCanvas);
}

// The countdown starts last, when the clock and the percentage are already in place.
void EventModeHandler::CreateSoloDisplays(GameManager& manager, int roundTime) {
    CreateClock(manager);
    manager.InitPercentObject();
    StartCountdownWithSkinBonus(roundTime);
}

// Either condition is enough. The percentage must exceed the limit, so exactly 99 does not count,
// and std::cmp_greater_equal compares the counts correctly even if their signedness differs.
bool EventModeHandler::IsCleared() {
    return Match::CalculatePercent() > kClearedPercent ||
           std::cmp_greater_equal(Match::deadFood, Match::foodModels.size());
}

// The scores are settled before the win is broadcast, so listeners find the result ready.
void EventModeHandler::WinOnTime(GameManager& manager) {
    manager.CheckEndGameTie(Match::scores);
    Messenger::Broadcast(GameEvents::Winner);
}

void EventModeHandler::TryShowInterstitialDelayed() {
    GameAdsExtension::TryShowInterstitialDelayed(kInterstitialDelay);
}

}  // namespace nebrix
