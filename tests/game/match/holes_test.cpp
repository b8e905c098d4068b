/*
 * Plays the rules of holes on a small proving ground: eating, levels, bots, speed, boosters and
 * clones. Each fixture test starts a mode, places food and bots by hand and then runs frames or
 * seconds until the effect shows. Results are read from the shared Match state, such as scores,
 * levels and deadFood, and from labels and positions. The food search tests at the top need no
 * match and compare the search with known or slower answers.
 */
#include <random>

#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_characteristics.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/types/autoplay_booster.h"
#include "game/boosters/types/speed_booster.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/match/food/food_drops.h"
#include "game/match/holes/player_clone.h"
#include "game/match/holes/player_clones_controller.h"
#include "game/match/steering/joystick.h"
#include "support/proving_ground.h"

namespace nebrix {
namespace {

using engine::Vec3;
using harness::RunFrames;
using harness::RunSeconds;
using harness::RunUntil;
using Holes = harness::ProvingGround;

std::string LabelOf(const engine::Component& hole) {
    return hole.node().GetInChildren<engine::Label>()->text();
}

TEST(FoodSearch, TakesTheLaterOfTwoEquallyNearAndFallsBackOnTheFirst) {
    const std::vector<FoodModel> models{
        {{}, 1, false, {0, 0, 1}}, {{}, 1, true, {5, 0, 0}}, {{}, 1, true, {-5, 0, 0}}, {{}, 2, true, {1, 0, 0}}};
    // Nothing fits level 0, so the answer is index 0, although that record is neither live nor
    // small enough. At level 1 the records at 5 and -5 tie and the later one wins; at level 2 the
    // record at distance 1 is nearest.
    EXPECT_EQ(FoodModelExtension::FindNearest(models, Vec3(0), 0), 0);
    EXPECT_EQ(FoodModelExtension::FindNearest(models, Vec3(0), 1), 2);
    EXPECT_EQ(FoodModelExtension::FindNearest(models, Vec3(0), 2), 3);
}

// The grid must give what the walk over every record gives: on ties, on eaten records, for levels that fit nothing,
// and for searches and records beyond the grid.
TEST(FoodSearch, TheGridFindsWhatAWalkOverTheListFinds) {
    // The fixed seed repeats the same records and queries in each run, so a failing query number
    // can be found again.
    std::mt19937 random(5);
    const auto coordinate = [&](float reach) {
        // Whole coordinates make equal distances likely, which is what brings out a difference in
        // how ties are settled.
        return std::round(std::uniform_real_distribution(-reach, reach)(random));
    };
    FoodRecords list;
    for (int i = 0; i < 600; ++i) {
        const int level = std::uniform_int_distribution(0, 5)(random);
        list.Add({{}, level, i % 7 != 0, {coordinate(100), 0, coordinate(100)}});
    }
    list.SortByLevel();
    const auto expectSame = [&] {
        for (int query = 0; query < 200; ++query) {
            const Vec3 from(coordinate(180), 0, coordinate(180));
            // Records have levels 0 to 5, so -1 fits nothing and 6 fits more than there is.
            const int level = std::uniform_int_distribution(-1, 6)(random);
            ASSERT_EQ(list.FindNearest(from, level), FoodModelExtension::FindNearest(list, from, level)) << query;
        }
    };
    expectSame();
    for (size_t i = 0; i < list.size(); i += 3) {
        // Even indices may land as far out as 300, odd ones stay within 30. Together with the
        // changed live flags this checks that the grid follows updates and not just its first
        // filling.
        list.Move(i, {coordinate(i % 2 ? 30 : 300), 0, coordinate(30)});
        list.SetLive(i, i % 4 != 0);
    }
    expectSame();
}

TEST_F(Holes, WhatFitsFallsInScoresAndComesBackWhileWhatIsTooLargeStands) {
    Start(GameModeTypes::Classic);
    ObjScore& small = AddFood(2, 0.5f, 0);
    ObjScore& large = AddFood(location().levelsLimits[2], 0, 2.5f);
    EXPECT_EQ(small.foodLevel(), 0);
    EXPECT_EQ(large.foodLevel(), 2);

    ASSERT_TRUE(RunUntil([&] { return !small.isActive(); }, 2));
    EXPECT_GE(ScoreOf(player()), location().scoreEatFood[0]);
    // The hole moves away so that the returning food does not fall straight in again. deadFood
    // stays at 1 afterwards, as coming back does not undo the count.
    player().node().SetPosition({20, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return small.CanBeEaten(); }, 60));
    EXPECT_EQ(small.node().position(), Vec3(0.5f, 0, 0));
    EXPECT_EQ(large.node().position(), Vec3(0, 0, 2.5f));
    EXPECT_EQ(Match::deadFood, 1);
}

TEST_F(Holes, AResetUndoesWhatAMagnetDidToTheCollider) {
    Start(GameModeTypes::Classic);
    ObjScore& food = AddFood(2, 9, 0);
    food.Magneto(10, 5);
    RunSeconds(0.2f);
    const auto& collider = food.node().Require<engine::BoxCollider>();
    EXPECT_LT(food.getPosition().x, 8.5f);
    EXPECT_FLOAT_EQ(collider.size().x, 1.3f);

    food.ResetActor();
    // The reset has two halves, and the shared list is emptied between them so that the second one
    // starts from an empty list.
    Match::foodModels = {};
    food.PostResetActor();
    RunSeconds(0.2f);
    EXPECT_EQ(food.size(), 2);
    // Had the magnet's pull outlived the reset, the food would have left x = 9 during these 0.2
    // seconds.
    EXPECT_EQ(food.node().position(), Vec3(9, 0, 0));
}

TEST_F(Holes, OneBiteRaisesOneLevelAndAForcedLevelNeverPassesTheTop) {
    Start(GameModeTypes::Classic);
    ObjScore& food = AddFood(1, 30, 0);
    const int top = static_cast<int>(location().scoreInLevel.size()) - 1;
    int growths = 0;
    PlayerControl::increasedSize().Connect(&food, [&] { ++growths; });

    // The score is already enough for the top level, yet one bite lifts the hole by a single
    // level. Labels count from 1, so level 1 reads as lvl 2.
    ScoreOf(player()) = location().scoreInLevel.back();
    player().OnCloneEatFood(food, 0);
    EXPECT_EQ(Match::playerLevel, 1);
    EXPECT_TRUE(LabelOf(player()).ends_with("\n lvl 2"));

    player().FakeLevelUp(99);
    // After the forced jump the actual level still climbs bite by bite, and 2 * top bites are more
    // than it needs.
    for (int bite = 0; bite < 2 * top; ++bite) player().OnCloneEatFood(food, 0);
    EXPECT_EQ(Match::playerLevel, top);
    EXPECT_EQ(Match::actualPlayerLevel, top);
    EXPECT_EQ(Match::enemiesLevels.at(player()), top);
    // One growth came from the first bite and one from the forced jump; the bites that only catch
    // up signal none.
    EXPECT_EQ(growths, 2);
    RunSeconds(6);
    EXPECT_NEAR(player().node().localScale().x, location().levelsLimits[top] * location().holeSizeUpKoef, 0.15f);
}

TEST_F(Holes, OnlyASmallerBotIsEatenAndItReturnsAtFullSpeed) {
    Start(GameModeTypes::DeathMatch);
    Enemy& prey = bot();
    prey.node().SetPosition({0.5f, 0, 0});
    RunFrames(3);
    // Both holes are still at the same level, so overlapping is not enough to be eaten.
    ASSERT_TRUE(prey.node().IsActive());

    // The slowdown is still running when the bot is eaten. It must be gone on its return, which
    // the distance covered and the missing Aura show.
    prey.TempDecelerate(100, 1);
    player().FakeLevelUp(1);
    RunFrames(2);
    ASSERT_FALSE(prey.node().IsActive());
    EXPECT_EQ(Match::enemiesKills.at(player()), 1);

    ASSERT_TRUE(RunUntil([&] { return prey.node().IsActive(); }));
    AddFood(1, 0, -30);
    prey.speed = 5;
    const Vec3 start = prey.node().position();
    RunSeconds(2);
    EXPECT_GT(glm::distance(prey.node().position(), start), 2);
    EXPECT_EQ(prey.node().Find("Aura"), nullptr);
}

TEST_F(Holes, ALargerBotEatsThePlayerOnlyOnceTheStartImmortalityIsOver) {
    Start(GameModeTypes::DeathMatch);
    AddFood(1, 0, -50);
    bot().FakeLvLUp(2);
    bot().node().SetPosition({1, 0, 0});
    RunSeconds(6.5f);
    // A bot two levels up stands next to the player for 6.5 seconds without effect, so what saves
    // the player is the immortality and not the distance.
    EXPECT_TRUE(player().isStartImmortal && player().isLive());
    EXPECT_TRUE(RunUntil([] { return !player().isLive(); }, 2));
}

TEST_F(Holes, ABotLevelsOnlyAboveTheThresholdAndCatchesUpUnseen) {
    Start(GameModeTypes::Classic);
    const auto& thresholds = location().scoreInLevel;
    const auto level = [] { return Match::enemiesLevels.at(bot()); };
    // A score equal to the threshold does not raise the bot; one point more does.
    bot().TryLevelUp(thresholds[0]);
    EXPECT_EQ(level(), 0);
    bot().TryLevelUp(thresholds[0] + 1);
    EXPECT_EQ(level(), 1);
    // The bot is first raised for show, then its score reaches the next threshold. The result is
    // level 2 and not 3, because the real level only catches up with the shown one.
    bot().FakeLvLUp(1);
    bot().TryLevelUp(thresholds[1] + 1);
    EXPECT_EQ(level(), 2);
    EXPECT_TRUE(LabelOf(bot()).ends_with("\n lvl 3"));

    ScoreOf(bot()) = thresholds[1] + 1;
    bot().LevelDown();
    EXPECT_EQ(ScoreOf(bot()), thresholds[0]);
    bot().LevelDown();
    // The third step down finds nothing left to take, so level and score stop at 0.
    bot().LevelDown();
    EXPECT_EQ(std::pair(level(), ScoreOf(bot())), std::pair(0, 0));
}

TEST_F(Holes, OnlyTheBaseSpeedCompounds) {
    Start(GameModeTypes::Classic);
    // A reference, so each check below reads the current speed and not a copy from the start.
    const float& speed = Match::joystick->tmSpeed;
    const float start = speed;
    const float raised = start * location().holeSpeedUpKoef;
    SpeedBoosterCharacteristics booster;
    booster.speedMultiplier = 1.5f;

    Messenger::Broadcast(GameEventsBoosters::START_SPEED_UP_ABILITY, 1.2f);
    EXPECT_FLOAT_EQ(speed, 1.2f * start);
    SpeedBooster::activated.Emit(booster);
    // The stronger effect replaces the weaker one: the result is 1.5 times the start, not 1.2 *
    // 1.5 = 1.8.
    EXPECT_FLOAT_EQ(speed, 1.5f * start);
    Messenger::Broadcast(GameEvents::PlayerLevelUp);
    // Levelling raises the base, but the booster still adds half of the starting speed, not half
    // of the raised one. Once the booster ends, the ability's 0.2 comes back into force.
    EXPECT_FLOAT_EQ(speed, raised + 0.5f * start);
    SpeedBooster::deactivated.Emit();
    EXPECT_FLOAT_EQ(speed, raised + 0.2f * start);
    Messenger::Broadcast(GameEventsBoosters::STOP_SPEED_UP_ABILITY);
    EXPECT_FLOAT_EQ(speed, raised);
}

TEST_F(Holes, TheAutopilotFeedsTheHoleUntilThePlayerSteers) {
    Start(GameModeTypes::Classic);
    for (const float x : {-8.f, 10.f, 14.f}) AddFood(2, x, 5);
    AutoplayBooster::ForceSetAutoplay(true);
    EXPECT_TRUE(RunUntil([] { return Match::deadFood == 3; }, 8));

    const Vec3 before = player().node().position();
    engine::Input::SendKey(engine::Key::S, true);
    RunFrames();
    // One frame with a steering key is enough to switch the autopilot off and move the hole
    // towards lower z.
    EXPECT_FALSE(player().IsAutoplay());
    EXPECT_LT(player().node().position().z, before.z);
}

TEST_F(Holes, AHouseInTheWayIsSeeThroughUntilTheHoleHasOutgrownIt) {
    Start(GameModeTypes::Classic);
    const auto& house = AddFood(location().levelsLimits[8], 0, -2).node().Require<engine::ModelRenderer>();
    RunSeconds(2);
    EXPECT_EQ(house.material()->blend, engine::Blend::Alpha);
    player().FakeLevelUp(5);
    RunFrames(3);
    EXPECT_EQ(house.material()->blend, engine::Blend::Opaque);
}

TEST_F(Holes, AClonesBitesCountForThePlayerAndItLeavesNothingBehind) {
    Start(GameModeTypes::Classic);
    AddFood(1, 15, 0);
    // Counted before the clone exists, so the equal sizes at the end show that its entries were
    // taken out again.
    const size_t holes = Match::scores.size();
    PlayerClone& clone = PlayerClone::CreateClone(Vec3(3), 2);
    Match::playerClonesController->AddBoosterClone(clone);
    ASSERT_TRUE(RunUntil([] { return ScoreOf(player()) > 0; }, 5));
    EXPECT_EQ(LabelOf(clone), "Clone\n lvl 3");
    // The clone starts with a score of 2 and adds its own bite, while the player is credited as
    // well.
    EXPECT_EQ(ScoreOf(clone), 2 + location().scoreEatFood[0]);

    Match::playerClonesController->OnBoosterEnd();
    RunFrames();
    EXPECT_EQ(Match::clonesCount, 0);
    EXPECT_EQ(Match::scores.size(), holes);
    EXPECT_EQ(Match::enemiesLevels.size(), holes);
}

TEST_F(Holes, TheVampireScoresForEachBotInRangeTwiceASecond) {
    Start(GameModeTypes::Classic);
    bot(0).node().SetPosition({5, 0, 0});
    bot(1).node().SetPosition({-5, 0, 0});
    bot(2).node().SetPosition({0, 0, 7.1f});
    player().FindVampireEnemy(2.9f, 2);
    RunSeconds(0.7f);
    Messenger::Broadcast(GameEventsBoosters::STOP_VAMPIRE);
    RunSeconds(1);
    // Two bots in range, 2 points each and two beats within 0.7 seconds make 8. The bot at 7.1
    // gives nothing, and the second after the stop adds nothing.
    EXPECT_EQ(ScoreOf(player()), 8);
}

TEST_F(Holes, AMatchDropsThreeBoostersOfOneKindAtMost) {
    Start(GameModeTypes::Classic);
    const auto stock = [] {
        std::vector<int> counts;
        for (const BoosterType type : BoostersController::boostersTypes()) {
            counts.push_back(BoostersController::GetBoostersCount(type));
        }
        return counts;
    };
    std::vector<int> expected = stock();
    Match::totalLocationScores = 6;
    std::vector<engine::Ref<engine::Node>> icons;
    for (int bite = 0; bite < 10; ++bite) FoodDrops::TryDropBoosters(nullptr, icons);

    // The booster type serves as an index here, so boostersTypes has to list the types in the
    // order of their values. Comparing the whole stock also shows that no other kind was dropped
    // in ten bites.
    expected[static_cast<size_t>(Match::additionalBooster)] += 3;
    EXPECT_EQ(stock(), expected);
    RunSeconds(2.5f);
    EXPECT_EQ(Match::additionalZints->Find("BoostersCount")->Require<engine::Label>().text(), "x 3");
}

}  // namespace
}  // namespace nebrix
