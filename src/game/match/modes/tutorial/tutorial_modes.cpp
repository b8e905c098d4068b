/*
 * Runs the tutorial matches by laying a thin layer over the story handlers. A parameter record
 * reads the twin's fields and the task fields, then makes a handler that keeps references to that
 * same record. InitMainObjects builds the match and its task widget, and has to run before any
 * event that touches the widget. Eating, scoring and timer events then pay tasks, either by index
 * through Pay or once through PayTrack, and announce the result by broadcasting Winner or
 * GameOver.
 */
#include "engine/base/log.h"
#include "game/boosters/bar/create_boosters.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/hud/pause/pause_form_view.h"
#include "game/hud/tasks/task_view.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/game_manager.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/story/battle_royale_game_mode_handler.h"
#include "game/match/modes/story/clearing_handlers.h"
#include "game/match/modes/story/duel_handlers.h"
#include "game/match/modes/story/race_handlers.h"
#include "game/match/modes/story_mode_parameters.h"
#include "game/match/modes/tutorial/tutorial_game_mode_parameters.h"
#include "game/match/modes/tutorial/tutorial_tasks.h"
#include "game/progression/tasks/in_game_task_data.h"
#include "game/ui/tutorial/first_tutorial_handler.h"

// Each tutorial mode is its story twin with a tutorial task in place of the story's tasks, achievements and skin
// abilities. It keeps the twin's type.
namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

// Shared base of the tutorial handlers. Both references point into one parameter record that the
// handler does not own, so the record must outlive it.
template <class Twin, class TwinParameters>
class TutorialHandler : public Twin {
public:
    using StoryParameters = TwinParameters;

    // The task state of the track is read here too, as _tasks is built along with the handler.
    TutorialHandler(const TwinParameters& rules, const TutorialGameModeParameters& parameters)
        : Twin(rules), _rules(rules), _goals(parameters) {
        // Set in the body because the member belongs to the twin. The explicit this is needed to
        // find a name in a base that depends on a template parameter.
        this->_onPlayerKilled = [](Enemy&, bool) { return false; };
    }

    bool isHaveStoryTasks() const final { return false; }
    void RefreshProgressTasks(std::optional<ObjectType>, bool, bool) final {}
    void RefreshCompleteTasks(bool) final {}

    PauseFormView& CreatePauseObject() final {
        return App::prefabs().pauseFormTutorial.Instantiate(*Match::mainCanvas).template Require<PauseFormView>();
    }

    // Uses the widget without a check, so CreateView must have run by the time a match stops.
    void OnStopGameReaction(GameManager& manager) override {
        _tasks.view().Hide();
        Twin::OnStopGameReaction(manager);
    }

    /// Whoever leads wins.
    void OnTimerEnd(GameManager& manager) override {
        // Cleared before the branch, because the game-over path returns without reaching the tie
        // check and would otherwise keep an older value.
        App::isTie = false;
        if (!IsPlayerFirst()) {
            engine::Log::Info("GameOver();");
            return Messenger::Broadcast(GameEvents::GameOver);
        }
        // The tie check comes before WinOnTime, so it is done by the time a win is broadcast.
        manager.CheckEndGameTie(this->ranking());
        WinOnTime(manager);
    }

protected:
    // The seconds come from the current track level, not from the round time in the record. The
    // boss mode takes the latter.
    static int LevelSeconds() { return FirstTutorialHandler::GetLevelMode().time; }
    static void Win() { Messenger::Broadcast(GameEvents::Winner); }

    // Hook for a player who leads when time runs out. OnTimerEnd does nothing after it, so an
    // override has to announce the win itself or give the match more time.
    virtual void WinOnTime(GameManager&) { Win(); }
    bool IsPlayerFirst() const { return this->RankingPlace() == 1; }
    // Throws on an empty list. The taskConfig field is optional in the data, so a mode that calls
    // this needs at least one entry there.
    const TutorialTaskConfig& mainTask() const { return _goals.taskConfig.at(0); }

    const TwinParameters& _rules;
    const TutorialGameModeParameters& _goals;
    TutorialTasks _tasks;
};

/// The bots never get ahead by much: they score only below the player's level, and hunt only with fewer kills.
class TutorialDeathMatchGameModeHandler final
    : public TutorialHandler<DeathMatchGameModeHandler, DeathMatchGameModeParameters> {
public:
    using TutorialHandler::TutorialHandler;

    // The loop goes last, since it reaches just the bots that are in Match::enemies by then. They
    // start unable to score or hunt, and the eating events below loosen that.
    void InitMainObjects(GameManager& manager) override {
        CreateClock(manager);
        manager.InitScoresParentObject();
        StartCountdownWithSkinBonus(LevelSeconds());
        CreateBotLadder(manager, _rules.enemiesCount);
        _tasks.CreateView(manager, mainTask().taskTerm, mainTask().taskParameter);
        for (const auto& bot : Match::enemies) {
            bot->isScoreGainEnabled = false;
            bot->StopEatEnemies();
        }
    }

    // The inherited setup runs first, so that the tutorial's reach is the last value set.
    void InitBoosters() override {
        constexpr int kRadarReach = 10;
        TutorialHandler::InitBoosters();
        Match::createBoostersComponent->SetRadarMultiplier(kRadarReach);
    }

    // Each kill tries task 1. Pay refuses a task that is already complete, so only the first
    // successful call adds a star.
    void OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) override {
        TutorialTasks::Pay(1);
        for (const auto& bot : Match::enemies) HuntWhileBehind(*bot);
        TutorialHandler::OnPlayerEatEnemy(player, eaten);
    }

    // The permissions are renewed before the food is counted. With the player at level 3, a bot at
    // level 2 may gain score and a bot at level 3 may not.
    void OnEatFoodMath(ObjScore& food) override {
        for (const auto& bot : Match::enemies) bot->isScoreGainEnabled = bot->level() < Match::playerLevel;
        TutorialHandler::OnEatFoodMath(food);
    }

    // The bot is judged after the inherited handling, by the kill counts that it leaves.
    void OnAddScoreByEnemyEatingEnemy(Enemy& enemy, int level) override {
        TutorialHandler::OnAddScoreByEnemyEatingEnemy(enemy, level);
        HuntWhileBehind(enemy);
    }

private:
    // The comparison is strict: against a player with 2 kills, a bot with 1 hunts and a bot with 2
    // stops. At no kills on both sides the bot stays passive, which agrees with the state set in
    // InitMainObjects.
    static void HuntWhileBehind(Enemy& bot) {
        Match::enemiesKills.at(bot) < PlayerKills() ? bot.StartEatEnemies() : bot.StopEatEnemies();
    }

    Hunting botHunting() const override { return Hunting::WhenAllowed; }

    /// A win is the most-holes task done, also when every hole shares the lead at no kills: the tutorial's passive
    /// bots leave a new player there often, and a victory without its star would make no sense.
    void WinOnTime(GameManager&) override {
        TutorialTasks::Pay(0);
        Win();
    }
};

/// There is no final duel: the match goes on until one hole is left.
class TutorialBattleRoyaleGameModeHandler final
    : public TutorialHandler<BattleRoyaleGameModeHandler, BattleRoyaleGameModeParameters> {
public:
    using TutorialHandler::TutorialHandler;

    // The widget shows the track's task, because this mode is paid through PayTrack when the match
    // stops.
    void InitMainObjects(GameManager& manager) override {
        CreateField(manager);
        _tasks.CreateView(manager, _goals.taskTerm, _goals.taskParameter);
    }

    void OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) override {
        TutorialHandler::OnPlayerEatEnemy(player, eaten);
        // Counted after the inherited handling, so that the number is the one left after this
        // kill. A single entry means that one hole is left.
        if (Match::enemiesLevels.size() == 1) Win();
    }

    // The tutorial offers no last chance: a swallowed player goes the standard way, past the royale's offer.
    void OnEnemyEatPlayer(Enemy& killer, PlayerControl& player) override {
        StandardModeHandler::OnEnemyEatPlayer(killer, player);  // NOLINT(bugprone-parent-virtual-call)
    }
    // These four are emptied so that the royale's own reactions do not run. The win for the last
    // hole is announced in OnPlayerEatEnemy.
    void OnPlayerLevelUp(PlayerControl&) override {}
    void OnEnemyLevelUp(Enemy&) override {}
    void CheckWin() override {}
    void ForceEnd() override {}

    // Being first in the ranking is not enough: a swallowed player's node is inactive, so a former
    // leader does not get place 1. Otherwise the place is the number of entries in enemiesKills,
    // such as 6 for six entries.
    int GetLocalPlayerPlace() const override {
        return Match::player->node().IsActive() && IsPlayerFirst() ? 1 : static_cast<int>(Match::enemiesKills.size());
    }

    // Pays before the base hides the widget, and only on a win, so App::isWin has to be set by
    // then.
    void OnStopGameReaction(GameManager& manager) override {
        if (App::isWin) _tasks.PayTrack();
        TutorialHandler::OnStopGameReaction(manager);
    }
};

// Task 0 is paid both for eating the boss and for leading when time runs out. An optional second
// task depends on the number of bosses eaten.
class TutorialBossGameModeHandler final : public TutorialHandler<BossGameModeHandler, BossGameModeParameters> {
public:
    using TutorialHandler::TutorialHandler;

    void InitMainObjects(GameManager& manager) override {
        CreateDuel(manager, _rules.bossSpeed);
        Match::actionTimer->StartTimer(_rules.getRoundTime());
        _tasks.CreateView(manager, _goals.taskTerm, _goals.taskParameter);
    }

    // Replaces the twin's handling instead of extending it. The tasks, the boss flag and the score
    // are settled before the win is broadcast.
    void OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) override {
        RemoveHole(eaten);
        Pay(0);
        // The size check guards the index. It also stops the evaluation early, so the counter
        // moves only when a second task is configured.
        if (_goals.taskConfig.size() > 1 && ++_bossesEaten <= _goals.taskConfig[1].taskParameter) Pay(1);
        InGameTaskData::SetIsBossKilled(true);
        ScoreEatenBot(player);
        Win();
    }

private:
    // Both tasks share one widget, which changes only when this call really paid.
    void Pay(int task) {
        if (TutorialTasks::Pay(task)) _tasks.view().ToCompleteState();
    }

    void WinOnTime(GameManager&) override {
        Pay(0);
        Win();
    }

    int _bossesEaten = 0;
};

// Pays the track's task at a cleared percentage, and wins when the location is cleared or the time
// is up.
class TutorialSoloGameModeHandler final : public TutorialHandler<SoloGameModeHandler, SoloGameModeParameters> {
public:
    using TutorialHandler::TutorialHandler;

    // CreateView hides the progress, so it has to be shown afterwards. The first ShowProgress
    // fills in a value before any food is eaten.
    void InitMainObjects(GameManager& manager) override {
        CreateClock(manager);
        manager.InitPercentObject();
        StartCountdownWithSkinBonus(LevelSeconds());
        _tasks.CreateView(manager, _goals.taskTerm, _goals.taskParameter);
        _tasks.view().ShowProgress();
        ShowProgress(0);
    }

    void OnPlayerScoreAddReaction(PlayerControl& player) override {
        player.AddPercent();
        const float percent = Match::CalculatePercent();
        // The goal must be exceeded: with a goal of 50, exactly 50 pays nothing and 50.4 pays.
        // PayTrack ignores later calls, so it may run at each score change.
        if (percent > static_cast<float>(_goals.taskParameter)) _tasks.PayTrack();
        ShowProgress(static_cast<int>(percent));
        if (IsCleared()) Win();
    }

private:
    // With a goal of 30, 12 percent shows as 12 of 30. Once the task is paid it shows 30 of 30,
    // also from the start of a later match. PayTrack must therefore come before this call when the
    // goal is passed.
    void ShowProgress(int percent) {
        const int goal = _goals.taskParameter;
        _tasks.view().SetProgress(_tasks.isNeedTaskCheck() ? std::min(percent, goal) : goal, goal);
    }

    // May postpone the win: when additional time is needed, a new timer is made and nothing is
    // broadcast yet.
    void WinOnTime(GameManager& manager) override {
        manager.IsNeedAdditionalTime() ? manager.CreateAdditionalTimer() : Win();
    }
};

// Has no countdown. The task and the win each hang on a percentage of their own.
class TutorialUnlimitedGameModeHandler final
    : public TutorialHandler<UnlimitedGameModeHandler, UnlimitedGameModeParameters> {
public:
    using TutorialHandler::TutorialHandler;

    void InitMainObjects(GameManager& manager) override {
        CreateClock(manager);
        manager.InitPercentObject();
        StartClock();
        _tasks.CreateView(manager, mainTask().taskTerm, mainTask().taskParameter);
        // A task finished in an earlier match will not be paid again, so Pay would never switch
        // the widget. It is marked here instead.
        if (TutorialTasks::IsComplete(0)) _tasks.view().ToCompleteState();
    }

    // The two thresholds are independent. With a task parameter of 30, 30.5 percent pays the task
    // and the match goes on; 51 is not yet a win, but 51.2 is.
    void OnPlayerScoreAddReaction(PlayerControl& player) override {
        constexpr float kWinningPercent = 51;
        ResortRanking();
        player.AddPercent();
        const float percent = Match::CalculatePercent();
        if (percent > static_cast<float>(mainTask().taskParameter) && TutorialTasks::Pay(0))
            _tasks.view().ToCompleteState();
        if (percent > kWinningPercent) Win();
    }
};

// Joins the twin's parameters and the tutorial tasks in one object. This double inheritance is
// what lets TutorialModesContainer::GetMode cast from one side to the other.
template <class Handler>
class TutorialParameters final : public Handler::StoryParameters, public TutorialGameModeParameters {
public:
    // The twin's fields and the task fields sit side by side in one record. The track's term and
    // reward are required even where the mode takes its task from taskConfig.
    void Describe(engine::Fields& fields) override {
        Handler::StoryParameters::Describe(fields);
        DescribeTasks(fields);
    }

    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override {
        // The same object is passed twice, once for each base that the handler's constructor
        // expects.
        return std::make_shared<Handler>(*this, *this);
    }
    const BaseGameModeParameters& rules() const override { return *this; }
};

using TutorialDeathMatchGameModeParameters = TutorialParameters<TutorialDeathMatchGameModeHandler>;
using TutorialBattleRoyaleGameModeParameters = TutorialParameters<TutorialBattleRoyaleGameModeHandler>;
using TutorialBossGameModeParameters = TutorialParameters<TutorialBossGameModeHandler>;
using TutorialSoloGameModeParameters = TutorialParameters<TutorialSoloGameModeHandler>;
using TutorialUnlimitedGameModeParameters = TutorialParameters<TutorialUnlimitedGameModeHandler>;
// A new tutorial mode needs a handler, an alias and a record here, and also a member and a case in
// TutorialModesContainer to be found.
ENGINE_RECORD(TutorialDeathMatchGameModeParameters);
ENGINE_RECORD(TutorialBattleRoyaleGameModeParameters);
ENGINE_RECORD(TutorialBossGameModeParameters);
ENGINE_RECORD(TutorialSoloGameModeParameters);
ENGINE_RECORD(TutorialUnlimitedGameModeParameters);

}  // namespace
}  // namespace nebrix
