#pragma once

#include "game/match/modes/standard_mode_handler.h"

namespace nebrix {

class BossGameModeParameters;
class MapProgressBar;
class PvPUnlimitedModeParameters;

/// The player against one boss, under the two-sided score bar.
class DuelHandler : public StandardModeHandler {
public:
    int playersCount() const override { return 2; }
    bool isNeedPvpLevelBar() const override { return true; }

    void OnAddScoreByEnemyEatingFood(Enemy&, int) override { ResortRanking(); }
    int GetLocalPlayerPlace() const override { return RankingPlace(); }

protected:
    using StandardModeHandler::StandardModeHandler;

    /// The boss, the bar and a clock that is not yet running.
    static void CreateDuel(GameManager& manager, float bossSpeed);
};

/// Both collect until half time; from then on the larger may eat the other, which ends the match.
class BossGameModeHandler : public DuelHandler {
public:
    static inline engine::Signal<> playerWin;

    explicit BossGameModeHandler(const BossGameModeParameters& parameters);

    GameModeTypes type() const override { return GameModeTypes::PvP; }
    bool isNeedChangeKing() const override { return true; }

    void InitMainObjects(GameManager& manager) override;
    void OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) override;
    void OnPlayerEatenGameOver() override { AnnounceField(); }
    void OnEatFoodMath(ObjScore& food) override;
    void OnTimerEnd(GameManager& manager) override;
    int GetAdditionalZintsCount() const override { return 0; }

protected:
    Hunting playerHunting() const override { return Hunting::WhenAllowed; }
    Hunting botHunting() const override { return Hunting::WhenAllowed; }

private:
    const BossGameModeParameters& _parameters;
};

/// Both clear a location where nothing comes back. Neither can eat the other, and there is no time limit.
class PvPUnlimitedGameModeHandler : public DuelHandler {
public:
    static inline engine::Signal<> playerWin;

    explicit PvPUnlimitedGameModeHandler(const PvPUnlimitedModeParameters& parameters);

    GameModeTypes type() const override { return GameModeTypes::PvPUnlimited; }

    void InitMainObjects(GameManager& manager) override;
    void OnPlayerScoreAddReaction(PlayerControl& player) override;
    void OnEnemyEatPlayer(Enemy&, PlayerControl&) override {}
    void OnEnemyEatEnemy(Enemy&, Enemy&) override {}
    void OnAddScoreByEnemyEatingFood(Enemy& enemy, int level) override;
    void OnEatFoodMath(ObjScore& food) override;
    void CheckWin() override;
    void OnShowScoreText(ShowScoreText& panel) override;
    void OnShowBestScore(ShowBestScoreText& panel) override;

protected:
    ModeTerms terms() const override { return {"Modes/PvPUnlimited", "Modes/PvPUnlimited"}; }

private:
    void InitMapProgressBar(GameManager& manager);
    /// Lifts both holes to the level of the smallest thing left, so that neither is ever stuck.
    static void CheckLeftEatableFood();

    const PvPUnlimitedModeParameters& _parameters;
    engine::Ref<MapProgressBar> _mapProgressBar;
};

}  // namespace nebrix
