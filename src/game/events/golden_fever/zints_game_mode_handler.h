#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "game/events/base_event_mode_parameters.h"
#include "game/events/event_mode_handler.h"
#include "game/match/flow/action_food_handler.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {

/// Golden fever: the player alone against the clock, on a location strewn with coins.
class ZintsGameModeParameters final : public BaseEventModeParameters {
public:
    void Describe(engine::Fields& fields) override;
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;
    void ResetProgress() const override;

    /// In seconds.
    int roundTime = 0;
    /// Stands in for the HUD's coin counter, and has the same children.
    engine::Template<> additionalZints;
};

class ZintsGameModeHandler : public EventModeHandler, public IFoodPreInitCommand {
public:
    explicit ZintsGameModeHandler(const ZintsGameModeParameters& parameters)
        : EventModeHandler(parameters), _parameters(parameters) {}

    FoodList FoodPreInitCommand(FoodList food) override;
    void InitMainObjects(GameManager& manager) override;
    void InitBoosters() override {}
    void OnCreateAdditionalZint() override {}
    void OnPlayerScoreAddReaction(PlayerControl& player) override;
    void OnEatFoodMath(ObjScore& food) override;
    void OnTimerEnd(GameManager& manager) override;
    void OnStopGameReaction(GameManager& manager) override;
    EventData GetOnStopGameAnalyticsData() const override;

protected:
    /// Offers the coins, counts the match under this key, and reports both as this analytics event.
    void ShowResult(std::string_view gamesCountKey, const std::string& analyticsEvent) const;

private:
    const ZintsGameModeParameters& _parameters;
    int _collectedZints = 0;
};

}  // namespace nebrix
