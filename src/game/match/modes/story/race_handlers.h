/*
 * Declares the timed races and their common base, which owns the setup, the food and the reporting
 * of places. The two modes plug in their own rules for eating and their own result rows. The kills
 * race also swaps the table behind the ranking, so that places follow kills and not points.
 */
#pragma once

#include "game/match/modes/standard_mode_handler.h"

namespace nebrix {

class ArenaModeParameters;

/// A field of bots, objects that come back, and a ranking that counts when the clock runs out.
class RaceHandler : public StandardModeHandler {
public:
    int playersCount() const override;
    bool isNeedChangeKing() const override { return true; }

    void InitMainObjects(GameManager& manager) override;
    void OnEatFoodMath(ObjScore& food) override;
    int GetLocalPlayerPlace() const override { return RankingPlace(); }
    // The label and GetLocalPlayerPlace draw on the same call, so the shown place and the reported
    // one agree.
    std::string GetPlaceText() const override { return std::to_string(RankingPlace()); }
    EventData GetOnStopGameAnalyticsData() const override;

protected:
    // Protected, because the base is meant to be built only as part of a concrete race.
    explicit RaceHandler(const ArenaModeParameters& parameters);

private:
    // A reference and not a copy: the enemy count and respawn time are read from it during the
    // match, so the parameters must stay alive throughout.
    const ArenaModeParameters& _parameters;
};

/// The race for points. Holes leave each other alone.
class ClassicGameModeHandler : public RaceHandler {
public:
    // Each race declares a signal of its own, so a listener on this one hears nothing from the
    // kills race.
    static inline engine::Signal<> playerWin;

    explicit ClassicGameModeHandler(const ArenaModeParameters& parameters) : RaceHandler(parameters) {}

    GameModeTypes type() const override { return GameModeTypes::Classic; }

    void InitMainObjects(GameManager& manager) override;
    void OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) override;
    void OnEnemyEatPlayer(Enemy& killer, PlayerControl& player) override;
    void OnAddScoreByEnemyEatingFood(Enemy& enemy, int level) override;
    void OnTimerEnd(GameManager& manager) override;
    void OnShowScoreText(ShowScoreText& panel) override;
    void OnShowBestScore(ShowBestScoreText& panel) override;

protected:
    // Only the rule for bots is set here; the player's stays as the base class defines it.
    Hunting botHunting() const override { return Hunting::WhenAllowed; }
    ModeTerms terms() const override { return {"Modes/PreClassic", "Modes/PreClassicDesc"}; }
};

/// The race for kills. Whoever is eaten comes back.
class DeathMatchGameModeHandler : public RaceHandler {
public:
    static inline engine::Signal<> playerWin;

    explicit DeathMatchGameModeHandler(const ArenaModeParameters& parameters) : RaceHandler(parameters) {}

    GameModeTypes type() const override { return GameModeTypes::DeathMatch; }

    void OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) override;
    void OnEnemyEatPlayer(Enemy& killer, PlayerControl& player) override;
    void OnEnemyEatEnemy(Enemy& eater, Enemy& eaten) override;
    int GetScoreByEnemyEatingEnemy(Enemy& enemy, int level) override;
    void OnAddScoreByEnemyEatingEnemy(Enemy& enemy, int level) override;
    void OnTimerEnd(GameManager& manager) override;
    EventData GetOnStopGameAnalyticsData() const override;
    void OnShowScoreText(ShowScoreText& panel) override;
    void OnShowBestScore(ShowBestScoreText& panel) override;

protected:
    const ScoreTable& ranking() const override;
    // Both sides may hunt from the start, so this race needs no counterpart to the switch that the
    // points race makes in its setup.
    Hunting playerHunting() const override { return Hunting::Always; }
    Hunting botHunting() const override { return Hunting::Always; }
};

}  // namespace nebrix
