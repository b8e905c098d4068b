#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/object.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/modes/game_mode_types.h"
#include "game/progression/object_type.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {

class AfterGameEndAnimation;
class Enemy;
class GameManager;
class MatchStatusDisplay;
class ObjScore;
class PauseFormView;
class PlayerClone;
class PlayerControl;
class PvpPointsBarController;
class ShowBestScoreText;
class ShowScoreText;

/// The rules of a match. Whatever differs between modes is one of these operations, so that holes, objects and
/// screens report to the handler and never test the mode. A mode ends the match by broadcasting "Winner" or
/// "GameOver", which stops it before the broadcast returns.
class BaseGameModeHandler : public engine::Object, public std::enable_shared_from_this<BaseGameModeHandler> {
public:
    virtual GameModeTypes type() const = 0;
    virtual int playersCount() const = 0;
    /// The leader wears a crown.
    virtual bool isNeedChangeKing() const = 0;
    /// The two-sided score bar stands in for the level bar.
    virtual bool isNeedPvpLevelBar() const = 0;
    virtual bool isHaveStoryTasks() const = 0;
    /// The holes still in play.
    virtual int playersCountWithoutClones() const;

    // Set-up.
    /// Before every match on the scene, once the match state is cleared.
    virtual void Reset() {}
    /// Creates the mode's bots and displays. The player's hole exists.
    virtual void InitMainObjects(GameManager&) {}
    virtual engine::Node& CreateGameOverObject(GameManager& manager, engine::Camera& mainCamera);
    virtual PauseFormView& CreatePauseObject();
    virtual void InitBoosters();

    // The player's hole.
    virtual void OnPlayerUpdate(PlayerControl&) {}
    virtual void OnPlayerEatEnemy(PlayerControl&, IEatable& /*eaten*/) {}
    /// After every gain of points, before the test for a level-up.
    virtual void OnPlayerScoreAddReaction(PlayerControl&) {}
    virtual void OnPlayerLevelUp(PlayerControl&) {}
    /// The player was eaten for good; "GameOver" follows.
    virtual void OnPlayerEatenGameOver() {}
    /// A super booster may be offered now.
    virtual void CheckRewardBooster() {}

    // Bots and clones. Each GetScoreBy adds to the hole's score and returns the sum; its OnAddScoreBy follows.
    virtual void OnEnemyFindTarget(Enemy&) {}
    virtual void OnEnemyEatPlayer(Enemy& /*killer*/, PlayerControl&) {}
    virtual void OnEnemyEatEnemy(Enemy& /*eater*/, Enemy& /*eaten*/) {}
    virtual void OnEnemyLevelUp(Enemy&) {}
    virtual int GetScoreByEnemyEatingEnemy(Enemy& enemy, int level);
    virtual int GetScoreByEnemyEatingFood(Enemy& enemy, int level, float multiplier);
    virtual int GetScoreByCloneEatingFood(IEatable& clone, int level);
    virtual void OnAddScoreByEnemyEatingEnemy(Enemy&, int /*level*/) {}
    virtual void OnAddScoreByEnemyEatingFood(Enemy&, int /*level*/) {}
    /// Every frame, once the clone has chosen the object it goes for.
    virtual void OnCloneFindTarget(PlayerClone&) {}
    virtual void OnCloneEatEnemy(PlayerClone&, Enemy& /*eaten*/) {}
    virtual void OnCloneScoreAddReaction() {}

    // Objects.
    /// Half a second after an object began to sink: decides whether and when it comes back.
    virtual void OnEatFoodMath(ObjScore&) {}
    virtual void OnCreateAdditionalZint();

    // Places and tasks.
    virtual void OnResortScores(const SortedScores&) {}
    virtual void OnLeaderboardGetFirstPlace(const SortedScores&, const ScoreTable&) {}
    /// Counted from 1. A mode without places leaves the player far from first.
    virtual int GetLocalPlayerPlace() const { return 20; }
    virtual void RefreshProgressTasks(std::optional<ObjectType> objectType, bool ignoreObjectTasks, bool hasGameEnded);
    virtual void RefreshCompleteTasks(bool hasGameEnded);

    // The end.
    virtual void OnTimerEnd(GameManager&) {}
    virtual void CheckWin() {}
    virtual void ForceEnd() {}
    /// Time stands still and the displays are hidden: leads on to the results.
    virtual void OnStopGameReaction(GameManager& manager);
    /// What a free-play match pays.
    virtual int GetAdditionalZintsCount() const { return 0; }
    virtual EventData GetOnStopGameAnalyticsData() const { return {}; }

    // Screens.
    virtual std::string GetPlaceText() const { return {}; }
    virtual void OnShowScoreText(ShowScoreText&) {}
    virtual void OnShowBestScore(ShowBestScoreText&) {}
    virtual void OnEnableWinForm(PvpPointsBarController&) {}
    virtual void UpdateMatchStatus(MatchStatusDisplay&) {}

protected:
    BaseGameModeHandler();

    static void MoveCoinsBesideResults();
    /// Does nothing in free play.
    void CheckTasks(bool hasGameEnded);
    /// The level's goal: a match that ends without it is lost.
    virtual bool CheckIsFirstTaskFinished() const;
    /// A bot that is gone can no longer be a contest task's rival.
    void OnEnemyEaten(IEatable& eaten);
    /// The offer to go on after being eaten. It comes once a match; the second time the match is lost.
    void OfferLastChance(Enemy& killer);

    /// The skin's answer to being eaten: whether it saved the player. The flag tells if being eaten ends the match.
    std::function<bool(Enemy& killer, bool isGameOver)> _onPlayerKilled;

private:
    void CreateLastChancePrefab();
    void SetTaskDataInAfterGame();
    void StartAfterGameFlow(AfterGameEndAnimation& endAnimation);
    void ShowOpenedContentAfterGame();
    void ShowAfterGame();
};

/// The handler of the current location. Call through the result, `CurrentMode()->OnTimerEnd(...)`: the call may end
/// the match and replace the handler, and this share keeps it alive until it returns. Throws when no mode is applied.
std::shared_ptr<BaseGameModeHandler> CurrentMode();

}  // namespace nebrix
