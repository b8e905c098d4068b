/*
 * Declares the mode in which the lowest hole is removed at each interval. It replaces the usual
 * end of time with a kick, and overrides the scoring reactions so that the ranking stays current
 * between kicks.
 */
#pragma once

#include "game/match/modes/standard_mode_handler.h"

namespace nebrix {

class EliminationGameModeParameters;

/// At every interval the hole with the fewest points is kicked out, until the player is, or no bot is left.
class EliminationGameModeHandler : public StandardModeHandler {
public:
    // Shared by all instances of this class, so a subscription does not depend on one match's
    // handler.
    static inline engine::Signal<> playerWin;

    explicit EliminationGameModeHandler(const EliminationGameModeParameters& parameters);

    GameModeTypes type() const override { return GameModeTypes::Elimination; }
    int playersCount() const override;
    bool isNeedChangeKing() const override { return true; }

    void InitMainObjects(GameManager& manager) override;

    void OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) override;
    // Empty on purpose: this mode takes no action for the reward booster.
    void CheckRewardBooster() override {}
    // Who ate and at what level does not matter here; the order does, as it decides the next kick.
    void OnAddScoreByEnemyEatingFood(Enemy&, int) override { ResortRanking(); }
    void OnEatFoodMath(ObjScore& food) override;
    void OnResortScores(const SortedScores& sorted) override;

    void OnTimerEnd(GameManager& manager) override;
    void CheckWin() override;
    void OnStopGameReaction(GameManager& manager) override;

    // Shows the number of holes in the ranking, which is also the last place: with five entries it
    // reads "5".
    std::string GetPlaceText() const override { return std::to_string(ranking().size()); }
    void OnShowScoreText(ShowScoreText& panel) override;
    void OnShowBestScore(ShowBestScoreText& panel) override;

protected:
    Hunting playerHunting() const override { return Hunting::WhenAllowed; }
    Hunting botHunting() const override { return Hunting::WhenAllowed; }
    ModeTerms terms() const override { return {"Modes/PreElimination", "Modes/PreElimination"}; }

private:
    const EliminationGameModeParameters& _parameters;
};

}  // namespace nebrix
