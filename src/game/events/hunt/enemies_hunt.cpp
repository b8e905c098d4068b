/*
 * Runs the hunt, an event in stages where kills decide. Kills by the player, the clones and the
 * bots go into one table, and the places follow from it. Those of the player and the clones also
 * advance the stage, and when AddProgress returns true the match is won after a delay. A player
 * eaten by a bot loses, also after a delay. The parameters create the handler for a match and give
 * access to the stage progress, which lives in the preferences.
 */
#include <memory>
#include <string_view>

#include "engine/data/codecs.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/effects/multiple_particles_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/events/stages/stage_event_handler.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/stages/stage_progress.h"
#include "game/match/eatable.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/game_manager.h"
#include "game/match/flow/match_reports.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_clone.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;
using platform::Prefs;

/// The hunt's popup plays the step to a stage only once.
class EnemiesHuntEventPrefs final : public CountedStagesPrefs {
public:
    // Progress is saved under these texts, so renaming one would leave behind what is stored under
    // the old name.
    EnemiesHuntEventPrefs()
        : CountedStagesPrefs({
              .eventNumber = "ENEMIES_HUNT_EVENT_NUMBER",
              .stagesDoneCount = "ENEMIES_HUNT_STAGES_DONE_COUNT",
              .isClaimedStageReward = "ENEMIES_HUNT_IS_CLAIMED_STAGE_REWARD",
              .claimedRewardsCount = "ENEMIES_HUNT_CLAIMED_REWARDS_COUNT",
              .isClaimedGift = "ENEMIES_HUNT_IS_CLAIMED_GIFT",
          }) {}

    void Reset() override {
        CountedStagesPrefs::Reset();
        // Set on a reset as well as on a win, so an event that begins again has its animation to
        // play too.
        Prefs().SetBool(IS_NEED_UNLOCKING_ANIMATION, true);
    }

    void WinStage() override {
        CountedStagesPrefs::WinStage();
        Prefs().SetBool(IS_NEED_UNLOCKING_ANIMATION, true);
    }

    // Asking uses the flag up: after a won stage the first call gives true and the next one false,
    // until another win or a reset sets it again.
    bool TakeUnlockingAnimation() override {
        const bool isNeeded = Prefs().GetBool(IS_NEED_UNLOCKING_ANIMATION);
        Prefs().SetBool(IS_NEED_UNLOCKING_ANIMATION, false);
        return isNeeded;
    }

private:
    static constexpr std::string_view IS_NEED_UNLOCKING_ANIMATION = "ENEMIES_HUNT_IS_NEED_UNLOCKING_ANIMATION";
};

/// The hunt: so many bots in one match. They come back; the player does not.
class EnemiesHuntGameModeParameters final : public WithStages<CountedStagesParameters, EventStageData> {
public:
    void Describe(engine::Fields& fields) override {
        WithStages::Describe(fields);
        fields.Required("enemiesCount", enemiesCount).Range(1);
        fields.Required("timeToRespawnHole", _timeToRespawnHole).Range(0);
    }

    // Defined below the handler, because creating one needs its complete type.
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;
    float holeRespawnTime() const override { return _timeToRespawnHole; }

    StageProgress& progress() const override {
        // Made at the first call and kept until the program ends, so all parameters of the hunt
        // share one progress.
        static EnemiesHuntEventPrefs prefs;
        return prefs;
    }

    int enemiesCount = 0;

private:
    float _timeToRespawnHole = 0;
};

// Holds the parameters by reference, so they must live as long as the handler does.
class EnemiesHuntGameModeHandler final : public StageEventHandler {
public:
    explicit EnemiesHuntGameModeHandler(const EnemiesHuntGameModeParameters& parameters)
        : StageEventHandler(parameters), _parameters(parameters) {}

    // The player is the one on top: five bots make six.
    int playersCount() const override { return _parameters.enemiesCount + 1; }
    bool isNeedChangeKing() const override { return true; }
    int GetLocalPlayerPlace() const override { return RankingPlace(); }

    void InitMainObjects(GameManager& manager) override {
        StageEventHandler::InitMainObjects(manager);
        manager.InitScoresParentObject();
        CreateBotLadder(manager, _parameters.enemiesCount);
    }

    void OnEatFoodMath(ObjScore& food) override { RespawnFood(food, _parameters.timeToRespawnFood); }

    void OnPlayerEatEnemy(PlayerControl& player, IEatable& eaten) override {
        player.StartWaitingRespawnEnemy(eaten);
        ScoreEatenBot(player);
        // The table serves the ranking and AddProgress serves the stage, so a kill has to be
        // entered in both.
        ++Match::enemiesKills.at(player);
        if (AddProgress()) EndAfterDelay(&EnemiesHuntGameModeHandler::OnWin);
    }

    /// The skin has its say, but saves nobody here.
    void OnEnemyEatPlayer(Enemy& killer, PlayerControl& player) override {
        _onPlayerKilled(killer, false);
        // The effect takes its place and size from the player, so it is created before the player
        // is removed from play.
        Enemy::CreateDeathEffect(player.node().position(), player.node().localScale());
        killer.ForgetPlayer();
        GameControllerInstance::RemovePlayerFromPlay();
        EndAfterDelay(&EnemiesHuntGameModeHandler::OnLose);
    }

    void OnEnemyEatEnemy(Enemy& eater, Enemy& eaten) override { eater.StartWaitRespawnEnemy(eaten); }

    // Food gives the clone its size to go by, and a bot its level. With another kind of target, or
    // none, the size from before stays. The search for the closest enemy follows in each case.
    void OnCloneFindTarget(PlayerClone& clone) override {
        if (const auto* food = dynamic_cast<const ObjScore*>(clone.closest())) clone.SetFoodSize(food->size());
        if (const auto* bot = dynamic_cast<const Enemy*>(clone.closest()))
            clone.SetFoodSize(static_cast<float>(bot->level()));
        clone.FindClosestEnemy();
    }

    /// The clone's kill is the player's, without its points.
    void OnCloneEatEnemy(PlayerClone&, Enemy& eaten) override {
        PlayerClone::StartWaitRespawnEnemy(eaten);
        // The clone has no entry of its own here; its kill is credited to the player.
        ++Match::enemiesKills.at(*Match::player);
        if (AddProgress()) EndAfterDelay(&EnemiesHuntGameModeHandler::OnWin);
    }

    // Uses the scoring rule for food, with the eaten bot's level and a fixed worth of 3.
    int GetScoreByEnemyEatingEnemy(Enemy& enemy, int level) override {
        constexpr float kObjectsWorth = 3;
        return GetScoreByEnemyEatingFood(enemy, level, kObjectsWorth);
    }

    void OnAddScoreByEnemyEatingEnemy(Enemy& enemy, int) override {
        ++Match::enemiesKills.at(enemy);
        // A new kill can change a bot's place, so the ranking is sorted again at once.
        ResortRanking();
    }

    void OnStopGameReaction(GameManager& manager) override {
        // The particles hang from the UI canvas and destroy themselves after playing, so the
        // handler keeps no hold on them.
        App::prefabs()
            .enemiesHuntWinParticles.Instantiate(*App::uiCanvas)
            .Require<MultipleParticlesController>()
            .PlayParticlesAndDestroy();
        StageEventHandler::OnStopGameReaction(manager);
        SendTimeAnalytics("HuntEvent");
    }

    EventData GetOnStopGameAnalyticsData() const override {
        return {{ActionAnalytics::PLACE, RankingPlace()}, {ActionAnalytics::KILLS, PlayerKills()}};
    }

private:
    // This makes kills, and not points, the measure for the places.
    const ScoreTable& ranking() const override { return Match::enemiesKills; }
    Hunting playerHunting() const override { return Hunting::Always; }
    Hunting botHunting() const override { return Hunting::Always; }
    ModeTerms terms() const override { return {"Modes/PreDeathmatch", "Modes/PreDeathmatchDesc"}; }

    const EnemiesHuntGameModeParameters& _parameters;
};

std::shared_ptr<BaseGameModeHandler> EnemiesHuntGameModeParameters::GetModeHandler() const {
    return std::make_shared<EnemiesHuntGameModeHandler>(*this);
}

}  // namespace

// The classes above sit in an unnamed namespace, so other files cannot name them; the record is
// made known to the engine here.
ENGINE_RECORD(EnemiesHuntGameModeParameters);

}  // namespace nebrix
