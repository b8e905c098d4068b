#pragma once

#include "game/match/modes/standard_mode_handler.h"

namespace nebrix {

class ArenaModeParameters;

/// The last hole in play wins. As soon as one reaches the top level the field is cut to a duel against the clock.
class BattleRoyaleGameModeHandler : public StandardModeHandler {
public:
    static inline engine::Signal<> playerWin;

    explicit BattleRoyaleGameModeHandler(const ArenaModeParameters& parameters);

    GameModeTypes type() const override { return GameModeTypes::BattleRoyale; }
    int playersCount() const override;
    bool isNeedPvpLevelBar() const override;

    void Reset() override { _playerTopPosition = 0; }
    void InitMainObjects(GameManager& manager) override;

    void OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) override;
    void OnPlayerScoreAddReaction(PlayerControl& player) override;
    void OnPlayerLevelUp(PlayerControl& player) override;
    void OnPlayerEatenGameOver() override { AnnounceField(); }
    void OnEnemyEatPlayer(Enemy& killer, PlayerControl& player) override;
    void OnEnemyEatEnemy(Enemy& eater, Enemy& eaten) override;
    void OnEnemyLevelUp(Enemy& enemy) override;
    void OnAddScoreByEnemyEatingEnemy(Enemy& enemy, int level) override;
    void OnAddScoreByEnemyEatingFood(Enemy& enemy, int level) override;
    void OnCloneScoreAddReaction() override;
    void OnEatFoodMath(ObjScore& food) override;

    int GetLocalPlayerPlace() const override { return _playerTopPosition; }
    void OnTimerEnd(GameManager& manager) override;
    void CheckWin() override;
    void ForceEnd() override;

    std::string GetPlaceText() const override;
    void OnShowScoreText(ShowScoreText& panel) override;
    void OnShowBestScore(ShowBestScoreText& panel) override;
    void OnEnableWinForm(PvpPointsBarController& bar) override;

protected:
    /// The bots, and the counters that tell how many are left.
    void CreateField(GameManager& manager) const;
    Hunting playerHunting() const override { return Hunting::Always; }
    Hunting botHunting() const override { return Hunting::Always; }

private:
    void UpdatePlayerTopPosition();
    /// The hole has reached the top level, and there is still a field to cut.
    bool StartsDuel(IEatable& hole) const;
    /// Null when no other bot is alive.
    static Enemy* GetEnemyWithBestScore(const Enemy* excluded = nullptr);
    static void KillAllEnemiesExcept(std::initializer_list<const Enemy*> kept);
    static void KillEnemy(Enemy& enemy);
    void PlayerLose();

    const ArenaModeParameters& _parameters;
    int _playerTopPosition = 0;
};

}  // namespace nebrix
