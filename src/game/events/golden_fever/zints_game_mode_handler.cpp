/*
 * Runs a golden fever match, from wiring up the coins to offering what was collected. Each eaten
 * coin adds its price to a sum in the handler, which the result screen and the analytics receive
 * at the end. The number of matches is kept in the preferences for each variant, and goes back to
 * zero when the variant is started afresh.
 */
#include "game/events/golden_fever/zints_game_mode_handler.h"

#include <utility>

#include "engine/base/enum.h"
#include "engine/base/text_format.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/events/event_family.h"
#include "game/events/golden_fever/zint_food_component.h"
#include "game/events/golden_fever/zints_aftergame_ui.h"
#include "game/match/flow/match_reports.h"
#include "game/match/modes/game_mode_types.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using Match = LocalInformation;
using platform::Prefs;

/// Matches played since the variant was granted.
constexpr std::string_view kGamesCountKey = "ZintsEventGamesCount";

// ResetProgress and ShowResult both build their key here, so the counter that is cleared is the
// one that is counted up.
std::string KeyOfVariant(std::string_view key, GameModeTypes event) {
    return engine::Format("{0}_{1}", key, SubTypeOf(event));
}

}  // namespace

ENGINE_RECORD(ZintsGameModeParameters);

void ZintsGameModeParameters::Describe(engine::Fields& fields) {
    BaseEventModeParameters::Describe(fields);
    fields.Required("roundTime", roundTime).Range(1);
    fields.Required("additionalZints", additionalZints);
}

std::shared_ptr<BaseGameModeHandler> ZintsGameModeParameters::GetModeHandler() const {
    // The handler keeps a reference to these parameters, not a copy, so they have to outlive the
    // match.
    return std::make_shared<ZintsGameModeHandler>(*this);
}

void ZintsGameModeParameters::ResetProgress() const {
    Prefs().SetInt(KeyOfVariant(kGamesCountKey, eventType), 0);
}

// The list is returned as it came; the pass only subscribes to the objects that are coins. Coins
// priced 1 and 5 bring the sum to 6.
FoodList ZintsGameModeHandler::FoodPreInitCommand(FoodList food) {
    for (const auto& object : food) {
        if (auto* coin = object->node().Get<ZintFoodComponent>())
            coin->onEat.Connect(this, [this](int price) { _collectedZints += price; });
    }
    return food;
}

void ZintsGameModeHandler::InitMainObjects(GameManager& manager) {
    // The new counter is placed under the old one's parent, so the old one must still exist here.
    // The exchange then points the shared reference at the new counter before the old one is
    // destroyed.
    engine::Node& counter = _parameters.additionalZints.Instantiate(*Match::additionalZints->parent());
    counter.SetName("AdditionalZints");
    std::exchange(Match::additionalZints, counter)->Destroy();
    CreateSoloDisplays(manager, _parameters.roundTime);
}

void ZintsGameModeHandler::OnPlayerScoreAddReaction(PlayerControl& player) {
    player.AddPercent();
    // Clearing the location ends the match early, without waiting for the clock.
    if (IsCleared()) Messenger::Broadcast(GameEvents::Winner);
}

void ZintsGameModeHandler::OnEatFoodMath(ObjScore& food) {
    food.DisableObject();
}

// Running out of time goes through WinOnTime, so it is no defeat in this mode.
void ZintsGameModeHandler::OnTimerEnd(GameManager& manager) {
    RateUsController::AddRateUsScore(1);
    WinOnTime(manager);
}

void ZintsGameModeHandler::OnStopGameReaction(GameManager&) {
    ShowResult(kGamesCountKey, "ZintsEvent");
    TryShowInterstitialDelayed();
}

EventData ZintsGameModeHandler::GetOnStopGameAnalyticsData() const {
    return {{ActionAnalytics::PERCENT, Match::percent}};
}

void ZintsGameModeHandler::ShowResult(std::string_view gamesCountKey, const std::string& analyticsEvent) const {
    Match::additionalZints->SetActive(false);
    Match::gameOver->Require<ZintsAftergameUI>().Show(_collectedZints);

    const std::string key = KeyOfVariant(gamesCountKey, type());
    // This match is included: a stored 2 becomes 3, and 3 is both saved and reported.
    const int games = Prefs().GetInt(key) + 1;
    Prefs().SetInt(key, games);
    const std::string name = engine::EnumName(type());
    BaseAnalyticsController::SendCustom(analyticsEvent,
                                        {{name + "_ZintsCount", _collectedZints}, {name + "_GamesCount", games}});
}

}  // namespace nebrix
