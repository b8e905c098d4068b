#pragma once

#include <initializer_list>

#include "engine/base/signal.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/game_mode_extension.h"

namespace nebrix {

class BaseGameModeParameters;

/// What most modes answer, and the rules that they are put together from. A mode keeps only its differences.
class StandardModeHandler : public BaseGameModeHandler {
public:
    bool isNeedChangeKing() const override { return false; }
    bool isNeedPvpLevelBar() const override { return false; }
    bool isHaveStoryTasks() const override { return true; }

    void OnPlayerUpdate(PlayerControl& player) override;
    /// Re-sorts the ranking and refreshes the task widget.
    void OnPlayerScoreAddReaction(PlayerControl& player) override;
    void CheckRewardBooster() override;
    void OnEnemyFindTarget(Enemy& enemy) override;
    /// The player loses, unless the skin or the last chance saves them.
    void OnEnemyEatPlayer(Enemy& killer, PlayerControl& player) override;
    /// The eaten bot is gone for good.
    void OnEnemyEatEnemy(Enemy& eater, Enemy& eaten) override;
    void OnCloneScoreAddReaction() override { ResortRanking(); }
    void OnResortScores(const SortedScores& sorted) override;
    void OnLeaderboardGetFirstPlace(const SortedScores& sorted, const ScoreTable& table) override;
    int GetAdditionalZintsCount() const override;
    void OnEnableWinForm(PvpPointsBarController& bar) override;
    void UpdateMatchStatus(MatchStatusDisplay& display) override;

protected:
    /// When a hole looks for other holes to eat. WhenAllowed goes by the hole's own flag.
    enum class Hunting { Never, WhenAllowed, Always };
    enum class ResultRow { Kills, Place, Percent, Time, Points };

    explicit StandardModeHandler(const BaseGameModeParameters& parameters) : _commonParameters(parameters) {}

    /// The table that the scoreboard shows.
    virtual const ScoreTable& ranking() const;
    virtual Hunting playerHunting() const { return Hunting::Never; }
    virtual Hunting botHunting() const { return Hunting::Never; }
    virtual ModeTerms terms() const { return GameModeExtension::GetModeTerm(type()); }

    // Set-up.
    /// Each bot is faster than the one before.
    static void CreateBotLadder(GameManager& manager, int count);
    /// The clock and the display of its last seconds, not yet running.
    static void CreateClock(GameManager& manager);
    /// Starts the clock at `seconds` plus what the skin adds.
    static void StartCountdownWithSkinBonus(int seconds);

    // Play.
    void ResortRanking() const;
    /// Counted from 1.
    int RankingPlace() const;
    static void RefreshTaskWidget();
    static void RespawnFood(ObjScore& food, int seconds);
    /// Takes a hole out of the match for good. Its score stays on the board.
    static void RemoveHole(IEatable& hole);
    static void ScoreEatenBot(PlayerControl& player, int factor = 1);
    /// Starts the killer's wait; true when the skin's ability lets the player off.
    bool IsPlayerSaved(Enemy& killer);
    /// Tells the battle royale's counters.
    static void AnnounceField();
    static int PlayerKills();

    // The end. Each of these does nothing once the match is over.
    static bool IsMatchRunning();
    /// The last look at the tasks, then a win if the level's goal is met and a loss if not. Returns whether it won.
    bool Conclude();
    /// The same as the clock runs out, where equal values in the ranking make the win a tie.
    bool ConcludeOnTime(GameManager& manager);
    /// The same, but the first time that the goal is missed, extra time is offered instead.
    bool ConcludeOrOfferTime(GameManager& manager);
    /// The location is practically empty.
    static bool IsCleared();
    bool ConcludeIfCleared();

    // Results.
    /// A free-play match's coins grow with the root of its points, of which `share` count.
    int CoinsForScore(float share = 1) const;
    static void ShowResultRows(ShowScoreText& panel, std::initializer_list<ResultRow> rows, bool hasDivider = true);

private:
    bool BroadcastVerdict();

    const BaseGameModeParameters& _commonParameters;
};

}  // namespace nebrix
