/*
 * Plays whole matches in simulated time and checks scoring, respawns, endings and resets across
 * the game modes. A typical test starts a match through the harness, overwrites the static tables
 * of scores, levels and bots, calls the current mode's handler or broadcasts an event, and reads
 * the outcome from the same statics. Starting the match has to come first, since the helpers use
 * those tables and the game manager without a null check. Respawns and kicks take seconds, so the
 * tests about them run the clock forward before they look.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/hud/scores/level_progress_bar_controller.h"
#include "game/hud/scores/pvp_points_bar_controller.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/enemies_skins.h"
#include "game/match/flow/game_manager.h"
#include "game/match/flow/spawn_point.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/map_progress_bar.h"
#include "game/match/modes/story/battle_royale_game_mode_handler.h"
#include "game/skins/skin_view.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/settings/settings_prefs.h"
#include "support/match.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;
using enum GameModeTypes;
using harness::Goal;

Enemy& Bot(size_t index) {
    return *Match::enemies.at(index);
}

/// The player's first, then the bots'.
void SetScores(std::vector<int> scores) {
    size_t i = 0;
    // Values go in the table's own iteration order. A list shorter than the table makes at()
    // throw, while surplus values are ignored.
    for (auto& [hole, score] : Match::scores) score = scores.at(i++);
}

/// Keeps the bots from scoring, so that the test's figures stand.
void StillTheBots() {
    // Disables the Enemy component and leaves the node active, so a stilled bot can still be eaten
    // or kicked by the mode.
    for (const auto& bot : Match::enemies) bot->SetEnabled(false);
}

void Retry() {
    Match::gameManagerComp->ReplyGame();
    // ASSERT_TRUE in a helper returns from the helper alone, so on a timeout the tap is skipped
    // but the calling test runs on.
    ASSERT_TRUE(harness::RunUntil(StartTimer::IsWaiting));
    harness::TapToPlay();
}

TEST(MatchFlow, BotsFollowThePlayersLeadWithinBounds) {
    harness::StartMatch(Classic);
    struct Case {
        std::vector<int> scores;
        int place;
        float speed;
    };
    // Places count from 0, and a 10 to 10 tie goes to the player. The speeds fit the player's
    // score divided by the best bot's, held between 0.75 and 1.5: 120 / 60 gives 2 and is expected
    // as 1.5, 30 / 60 gives 0.5 and is expected as 0.75, and 50 / 60 stands as it is. A player
    // still at 0 gets 1, not the lower bound.
    for (const Case& it : {Case{{10, 10, 3, 0}, 0, 1}, Case{{120, 60, 0, 0}, 0, 1.5f}, Case{{30, 40, 60, 0}, 2, 0.75f},
                           Case{{50, 60, 0, 0}, 1, 50.f / 60}, Case{{0, 9, 0, 0}, 1, 1}}) {
        SetScores(it.scores);
        GameControllerInstance::ResortScores(Match::scores);
        EXPECT_EQ(GameControllerInstance::GetPlayerPlace(Match::scores), it.place);
        EXPECT_FLOAT_EQ(Match::enemiesSpeedKoef, it.speed);
    }
}

TEST(MatchFlow, BotsHaveTheirOwnNicknamesAndOneStartsNearThePlayerButClearOfIt) {
    harness::StartMatch(Classic);
    // Each start draws the near bot's place anew; so many starts would find it crowding the player almost surely.
    for (int start = 0; start < 25; ++start) {
        SCOPED_TRACE(start);
        const engine::Node& player = Match::player->node();
        std::set<std::string> nicknames;
        bool isOneNear = false;
        for (const auto& bot : Match::enemies) {
            // The set drops duplicates, so its size equals the number of bots only if no two share
            // a name.
            nicknames.insert(bot->node().name());
            const engine::Vec3 offset = bot->node().position() - player.position();
            // Near means within 11 units on both ground axes, a square around the player; one such
            // bot is enough.
            isOneNear |= std::abs(offset.x) <= 11 && std::abs(offset.z) <= 11;
            // The scales are added like radii: two holes of scale 1 need their centres at least 2
            // apart on the ground, with height left out.
            const float clearance = player.localScale().x + bot->node().localScale().x;
            EXPECT_GE(glm::length(glm::vec2{offset.x, offset.z}), clearance) << bot->node().name();
        }
        EXPECT_EQ(nicknames.size(), Match::enemies.size());
        EXPECT_TRUE(isOneNear);
        Retry();
    }
}

/// Whether the crown over this hole shows.
bool IsCrowned(const engine::Node& hole) {
    return hole.Find("King/Crown")->activeSelf();
}

// In Classic the crown has to move from the first bot, ahead by 9 to 4, to the player, ahead by 12
// to 9. Comparing with mode == Classic makes the same lines demand no crown at all in the battle
// royale.
TEST(MatchFlow, TheCrownFollowsTheLeaderButNeverShowsInTheBattleRoyale) {
    for (const GameModeTypes mode : {Classic, BattleRoyale}) {
        harness::StartMatch(mode);
        StillTheBots();
        SetScores({4, 9, 0, 0});
        GameControllerInstance::ResortScores(Match::scores);
        EXPECT_EQ(IsCrowned(Bot(0).node()), mode == Classic);
        EXPECT_FALSE(IsCrowned(Match::player->node()));

        SetScores({12, 9, 0, 0});
        GameControllerInstance::ResortScores(Match::scores);
        EXPECT_FALSE(IsCrowned(Bot(0).node()));
        EXPECT_EQ(IsCrowned(Match::player->node()), mode == Classic);
    }
}

TEST(MatchFlow, OnlyTheFirstVerdictCountsAndATieIsNotCarriedOver) {
    harness::StartMatch(Classic);
    SetScores({5, 5, 5, 5});
    // Four equal scores end the match as a tie that also counts as a win. The two events after it
    // must change nothing: GameOver may not turn the win into a loss, and Winner may not raise the
    // count of wins to 2.
    Match::gameManagerComp->EndGameElimination();
    Messenger::Broadcast(GameEvents::GameOver);
    Messenger::Broadcast(GameEvents::Winner);
    EXPECT_TRUE(App::isWin);
    EXPECT_TRUE(App::isTie);
    EXPECT_EQ(Extentions::WinsCount(), 1);
    EXPECT_EQ(engine::Time::scale(), 0);

    Retry();
    EXPECT_FALSE(App::isTie);
}

TEST(MatchFlow, EveryMatchOffersExtraTimeOnce) {
    harness::StartMatch(Classic, Goal::OutOfReach);
    // The first end of a match grants extra time and play goes on; the second really ends it. The
    // second pass shows that a retry makes the offer available again.
    for (int match = 0; match < 2; ++match) {
        Match::gameManagerComp->EndGameElimination();
        EXPECT_TRUE(Match::additionalTime);
        EXPECT_TRUE(Match::gameManagerComp->isRunning());
        Match::gameManagerComp->EndGameElimination();
        EXPECT_TRUE(Match::gameManagerComp->isOver());
        Retry();
    }
}

TEST(MatchFlow, TheSkinsTimeBonusLosesNoSecondToRounding) {
    harness::StartMatch(Unlimited);
    BaseSkin& skin = App::skinsData().currentSkin();
    skin.levelData.at(static_cast<size_t>(skin.level)).time = 5;
    // The skin's bonus is edited after the match has started, so the active boosts are reset
    // before the countdown reads them.
    BoostersController::ResetActiveSkinBoosts();
    // The using-declaration makes the handler's member publicly callable from the test.
    struct Clock : StandardModeHandler {
        using StandardModeHandler::StartCountdownWithSkinBonus;
    };
    // A bonus of 5 adds 5 percent: 120 * 1.05 is 126 seconds, or 2:06. A product just below 126
    // would read 2:05 if its fraction were cut off.
    Clock::StartCountdownWithSkinBonus(120);
    EXPECT_EQ(Match::actionTimer->text(), "2:06");
}

TEST(MatchFlow, AnEatenBotReturnsThoughItsEaterIsEatenMeanwhile) {
    harness::StartMatch(DeathMatch);
    StillTheBots();
    CurrentMode()->OnEnemyEatEnemy(Bot(0), Bot(1));
    // Bot 1 is eaten at 0 s and its eater at 1 s. Bot 1 is still away at 2.9 s and back at 3.1 s,
    // so its return is due 3 seconds after its own end, whatever becomes of the eater.
    harness::RunSeconds(1);
    CurrentMode()->OnEnemyEatEnemy(Bot(2), Bot(0));
    harness::RunSeconds(1.9f);
    EXPECT_FALSE(Bot(1).node().IsActive());
    harness::RunSeconds(0.2f);
    EXPECT_TRUE(Bot(1).node().IsActive());
    EXPECT_FALSE(Bot(1).node().GetInParents<SpawnPoint>()->isEnable);
}

TEST(MatchFlow, AnEatenPlayerReturnsAtTheSameLevel) {
    harness::StartMatch(DeathMatch);
    Match::player->FakeLevelUp(2);
    CurrentMode()->OnEnemyEatPlayer(Bot(0), *Match::player);
    EXPECT_FALSE(Match::player->node().IsActive());
    ASSERT_TRUE(harness::RunUntil([] { return Match::player->node().IsActive(); }, 5));
    // The size is compared with that of level 2, so a respawn that put the player back to the
    // starting level would fail here.
    EXPECT_FLOAT_EQ(Match::player->node().localScale().x, GameControllerInstance::HoleSize(2));
    EXPECT_TRUE(Match::gameManagerComp->isRunning());
}

TEST(MatchFlow, AKickedBotLeavesEveryTableAndTheLastKickWins) {
    harness::StartMatch(Elimination);
    StillTheBots();
    // The player and the first bot tie for last place at 5, and it is the bot that has to go.
    SetScores({5, 5, 9});
    // The reference is taken before the kick and tests false once the bot has been destroyed.
    const engine::Ref<Enemy> last = Bot(0);
    harness::RunSeconds(3.1f);
    EXPECT_FALSE(last);
    EXPECT_EQ(Match::enemies.size(), 1u);
    // Kills and levels hold an entry for the player too, hence 2 here against 1 in the list of
    // bots.
    EXPECT_EQ(Match::enemiesKills.size(), 2u);
    EXPECT_EQ(Match::enemiesLevels.size(), 2u);

    // Two values suffice only if the kicked bot has left the score table as well; a third entry
    // would make SetScores throw.
    SetScores({50, 9});
    harness::RunSeconds(3);
    EXPECT_TRUE(Match::gameManagerComp->isOver());
    EXPECT_TRUE(App::isWin);
}

TEST(MatchFlow, EatingTheLastBotWinsTheBattleRoyaleOnce) {
    harness::StartMatch(BattleRoyale);
    int wins = 0;
    const engine::Object listener;
    BattleRoyaleGameModeHandler::playerWin.Connect(&listener, [&] { ++wins; });
    for (const auto& bot : Match::enemies) {
        CurrentMode()->OnPlayerEatEnemy(*Match::player, *bot);
        CurrentMode()->OnPlayerScoreAddReaction(*Match::player);
    }
    EXPECT_EQ(wins, 1);
    // This place counts from 1, unlike GetPlayerPlace, where the leader is 0.
    EXPECT_EQ(GameControllerInstance::GetLocalPlayerPlace(), 1);
}

TEST(MatchFlow, ABotAtTheTopLevelDuelsThePlayerOnlyIfNoOtherBotIsAhead) {
    harness::StartMatch(BattleRoyale);
    const auto reachTop = [](std::vector<int> scores) {
        SetScores(std::move(scores));
        // The level is written straight into the table because the handler is called by hand,
        // without the bot having grown to it.
        Match::enemiesLevels.at(Bot(0)) = 9;
        CurrentMode()->OnEnemyLevelUp(Bot(0));
    };
    // Another bot level with the player at 20 is not ahead, so the duel begins: two players
    // remain, a timer exists and the match runs on.
    reachTop({20, 99, 20, 5});
    GameControllerInstance::ResortScores(Match::scores);
    EXPECT_EQ(CurrentMode()->playersCountWithoutClones(), 2);
    EXPECT_TRUE(Match::actionTimer);
    EXPECT_TRUE(Match::gameManagerComp->isRunning());

    Retry();
    // One point more, 21 against 20, puts that other bot ahead of the player, and the match ends
    // as a loss.
    reachTop({20, 99, 21, 5});
    EXPECT_TRUE(Match::gameManagerComp->isOver());
    EXPECT_FALSE(App::isWin);
}

TEST(MatchFlow, TheLastChanceRespawnsThePlayerOnce) {
    harness::StartMatch(BattleRoyale);
    StillTheBots();
    // The immunity of the start has to lapse first; otherwise finding it set after the click would
    // not prove that the respawn granted it.
    ASSERT_TRUE(harness::RunUntil([] { return !Match::player->isStartImmortal; }));
    Money::hardMoney().Add(100);

    Bot(0).EatObject(*Match::player);
    ASSERT_TRUE(Match::lastChance);
    Match::lastChance->Find("Gems")->Require<engine::Button>().Click();
    EXPECT_TRUE(harness::RunUntil([] { return Match::player->isStartImmortal; }, 0.1f));
    EXPECT_TRUE(Match::player->isLive());
    EXPECT_TRUE(Match::player->node().IsActive());
    EXPECT_TRUE(Match::gameManagerComp->isRunning());

    // The last chance is used up by now, so being eaten again ends the match.
    CurrentMode()->OnEnemyEatPlayer(Bot(1), *Match::player);
    EXPECT_TRUE(Match::gameManagerComp->isOver());
}

TEST(MatchFlow, TheUntimedDuelEndsWhenTheBossEmptiesTheLocationWithoutScoring) {
    harness::StartMatch(PvPUnlimited, Goal::OutOfReach);
    // With the goal out of reach and the boss's scoring off, points cannot end the match. The bot
    // is left moving, since it has to clear the location by itself within the 120 seconds.
    Bot(0).isScoreGainEnabled = false;
    EXPECT_TRUE(harness::RunUntil([] { return Match::gameManagerComp->isOver(); }, 120));
}

TEST(MatchFlow, TheNextLevelOnTheSameSceneKeepsNothingOfTheLastMode) {
    harness::StartMatch(PvPUnlimited);
    Messenger::Broadcast(GameEvents::GameOver);
    MapNavigationPrefs::SaveLastPlayerLevel(0);
    StartGame::NextMatch();
    harness::TapToPlay();
    EXPECT_EQ(CurrentMode()->type(), Classic);
    // Inactive nodes are searched too, so a bar that was merely hidden would fail: it has to be
    // gone.
    EXPECT_FALSE(engine::World::Find<MapProgressBar>(engine::Search::IncludeInactive));
    EXPECT_FALSE(Match::pvpPointsBar->IsActive());
    EXPECT_TRUE(Match::levelProgressBarController->node().IsActive());
    EXPECT_EQ(Match::levelProgressBarController->node().localScale().x, 1);
}

TEST(MatchFlow, AResetGoesByPriorityAndSurvivesAFailure) {
    struct Actor : engine::Component, IResettableActor {
        int resetPriority() const override { return priority; }
        // Negating the priority reverses the order for the second phase: the actor of 30 resets
        // first and post-resets last.
        int postResetPriority() const override { return -priority; }
        void ResetActor() override {
            // The call is logged before the throw, so the failing actor still leaves its mark.
            log->push_back(priority);
            if (priority > 0) throw std::runtime_error("stuck");
        }
        void PostResetActor() override { log->push_back(priority); }

        int priority = 0;
        std::vector<int>* log = nullptr;
    };
    harness::StartMatch(Classic);
    std::vector<int> log;
    // The lower priority is added first, so resetting in order of adding would give a different
    // log.
    for (const int priority : {-10, 30}) {
        auto& actor = Match::locationGO->Add<Actor>();
        actor.priority = priority;
        actor.log = &log;
    }
    harness::ExpectError("Reset error: stuck");
    Messenger::Broadcast(GameEvents::ToNextLevelOnCurrentScene);
    // The second event arrives while the first reset is under way and has to be ignored; two full
    // resets would log eight entries, not four.
    Messenger::Broadcast(GameEvents::ToNextLevelOnCurrentScene);
    harness::RunSeconds(2);
    EXPECT_EQ(log, (std::vector{30, -10, -10, 30}));
}

TEST(MatchFlow, AContestsRivalIsAsFastAsAnyBot) {
    harness::StartMatch(Classic);
    // Read before the spawner is used, because picking a rival may change a bot's speed.
    const float fastest = Bot(2).speed;
    HoleSpawner spawner;
    // A name that no bot bears goes to bot 2, which is renamed; a name in use finds its bot, which
    // is then raised to the top speed.
    EXPECT_EQ(&spawner.GetEnemyTargetWithName("Nobody"), &Bot(2));
    EXPECT_EQ(Bot(2).node().name(), "Nobody");
    EXPECT_EQ(&spawner.GetEnemyTargetWithName(Bot(0).node().name()), &Bot(0));
    EXPECT_EQ(Bot(0).speed, fastest);
}

TEST(MatchFlow, MusicThatIsSwitchedOnInTheMatchBeginsToPlay) {
    SettingsPrefs::SaveIsMusicEnable(false);
    harness::StartMatch(Classic);
    const auto& music = Match::player->mainCamera().node().Require<engine::AudioSource>();
    EXPECT_FALSE(music.IsPlaying());
    // The setting is saved before the event goes out, so that a listener that reads it finds the
    // new value.
    SettingsPrefs::SaveIsMusicEnable(true);
    Messenger::Broadcast(GameEvents::MusicStatus);
    EXPECT_TRUE(music.IsPlaying());
}

TEST(EnemiesSkins, BotsPreviewTheNextLocationsSkinAndTheBossWearsItsOwn) {
    harness::LoadStory();
    SkinsDataBase& skins = App::skinsData();
    const auto skinOf = [&](int mapId) -> BaseSkin& {
        return skins.skin(MapsDataBase::GetMap(mapId).openedSkin.value());
    };
    const auto models = EnemiesSkins(skins).GetSkinsForRegularEnemies();
    // Regular bots take the first level's model of a skin, whereas the boss below takes the last
    // level's model of the selected location's skin.
    EXPECT_EQ(std::ranges::count(models, skinOf(1).levelData.front().model), 1);
    EXPECT_EQ(std::ranges::count(models, skinOf(2).levelData.front().model), 0);

    MapNavigationPrefs::SaveSelectedPlayerMap(2);
    EXPECT_EQ(EnemiesSkins(skins).GetSkinForBossEnemy(), skinOf(2).levelData.back().model);
}

class RetriedMode : public testing::TestWithParam<GameModeTypes> {};

TEST_P(RetriedMode, LeavesNothingBehind) {
    harness::StartMatch(GetParam(), Goal::OutOfReach);
    // Plays, loses, retries and returns the number of nodes without those of the bots' skins. The
    // count is taken before the tap, while the match still waits to start, so play cannot add to
    // it.
    const auto playAndReset = [] {
        harness::RunSeconds(2);
        Messenger::Broadcast(GameEvents::GameOver);
        harness::RunSeconds(4);
        Match::gameManagerComp->ReplyGame();
        harness::RunUntil(StartTimer::IsWaiting);
        harness::RunSeconds(2);
        EXPECT_EQ(Match::deadFood, 0);
        EXPECT_EQ(Match::scores.size(), static_cast<size_t>(CurrentMode()->playersCount()));
        // The bots draw their skins anew, and an evolved one has more parts.
        int nodes = engine::World::CountNodes();
        for (const auto& bot : Match::enemies) {
            bot->node().GetInChildren<SkinView>()->node().Walk(engine::Search::IncludeInactive,
                                                               [&](auto&) { --nodes; });
        }
        harness::TapToPlay();
        return nodes;
    };
    // The baseline comes from the first retry, not the fresh start, so things made once and kept
    // do not count as leftovers.
    const int nodes = playAndReset();
    for (int retry = 0; retry < 2; ++retry) EXPECT_EQ(playAndReset(), nodes);
}

INSTANTIATE_TEST_SUITE_P(Story, RetriedMode,
                         testing::Values(Classic, DeathMatch, BattleRoyale, Elimination, Solo, Unlimited, PvP,
                                         PvPUnlimited),
                         [](const auto& info) { return engine::EnumName(info.param); });

}  // namespace
}  // namespace nebrix
