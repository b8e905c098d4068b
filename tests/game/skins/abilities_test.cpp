/*
 * Measures in running matches what the skins' abilities change. A measure is a function that acts
 * on the current match and returns a float, and the parameterized test runs it in three matches:
 * with the plain skin, with the evolved one and with another skin afterwards. Play must come
 * first, because it selects the skin in the shared database, seeds the dice and starts the match
 * whose player and bot the helpers use. The remaining tests look at timing, respawns and repeated
 * activation.
 */
#include <iostream>
#include <set>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/boosters/types/booster.h"
#include "game/core/effects/continuous_line_renderer.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/game_manager.h"
#include "game/match/holes/player_clone.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/scene/change_light_color.h"
#include "game/match/steering/joystick.h"
#include "game/skins/abilities/passive_abilities.h"
#include "game/skins/skins_data_base.h"
#include "support/proving_ground.h"

namespace nebrix {
namespace {

using engine::Vec3;
using harness::RunSeconds;
using Match = LocalInformation;
using Ground = harness::ProvingGround;

struct Abilities : Ground {
    /// Wears the skin at its last level, with an ability that is always lucky; or else just short of its evolution.
    static void Wear(std::string_view name, bool isEvolved = true) {
        SkinsDataBase& skins = ApplicationController::skinsData();
        // The name has to exist in the data, since a missing one would give an index one past the
        // last skin.
        skins.selectedSkin =
            static_cast<int>(std::ranges::find(skins.data, name, &BaseSkin::name) - skins.data.begin());
        BaseSkin& skin = skins.currentSkin();
        // The plain variant has the highest level below the evolution, so the two variants lie on
        // either side of it.
        skin.level = isEvolved ? skin.maxLevel() : skin.GetEvolveLevelId() - 1;
        if (auto* ability = skin.TryGetAbility<ChanceAbility>()) ability->chance = 1;
        if (auto* seeker = skin.TryGetAbility<BoosterSeekerAbility>()) seeker->chance.assign(3, 1);
    }

    /// Leaves whatever match is running, as the pause form's exit does, and starts another.
    void Play(std::string_view skin, bool isEvolved = true, GameModeTypes mode = GameModeTypes::DeathMatch) {
        Wear(skin, isEvolved);
        // The same seed before each match repeats the random choices, so that measurements differ
        // by the skin and not by luck.
        engine::Dice() = engine::Random(7);
        Start(mode);
    }
};

float Clones() {
    return static_cast<float>(engine::World::FindAll<PlayerClone>().size());
}

// Inactive lines count too, so a result of zero means that the lines are gone and not merely
// hidden.
float RadarLineCount() {
    return static_cast<float>(engine::World::FindAll<ContinuousLineRenderer>(engine::Search::IncludeInactive).size());
}

/// A larger bot that stands beside the player and does not hunt.
Enemy& Neighbour() {
    Enemy& bot = Ground::bot();
    bot.FakeLvLUp(3);
    bot.StopEatEnemies();
    bot.StartWaitingSavePlayer();
    bot.node().SetPosition(Ground::player().node().position() + Vec3(Ground::player().node().localScale().x * 2, 0, 0));
    return bot;
}

void Feed() {
    const Vec3 at = Ground::player().node().position();
    Ground::AddFood(0.5f, at.x, at.z);
    RunSeconds(1.5f);
}

// Puts the score right at the threshold of the next level and then takes one bite, so that the
// level is gained in the course of ordinary eating.
void EarnLevel() {
    Ground::ScoreOf(Ground::player()) = Ground::location().scoreInLevel.at(Match::playerLevel + 1);
    Feed();
}

// The bot is put in the player's place with its starting immortality off, as it could not be eaten
// otherwise. The search for the closest enemy comes after the move so that it sees the new
// position.
void EatBot() {
    Ground::player().FakeLevelUp(2);
    Ground::bot().isStartImmortal = false;
    Ground::bot().node().SetPosition(Ground::player().node().position());
    Ground::player().FindClosestEnemy();
    harness::RunFrames();
}

// Reports the death to the mode directly, with the larger neighbour as the killer, so no chase has
// to be played out.
void BeEaten() {
    CurrentMode()->OnEnemyEatPlayer(Neighbour(), Ground::player());
    harness::RunFrames();
}

// What is measured. Each is larger with its ability.

float PointsForTenBites() {
    for (int bite = 0; bite < 10; ++bite) Ground::AddFood(0.5f, 0, 0);
    RunSeconds(2);
    return static_cast<float>(Ground::ScoreOf(Ground::player()));
}

// The boosters' share is divided out, so a change in the result comes from elsewhere, such as an
// ability.
float Speed() {
    return Match::joystick->tmSpeed / BoostersController::SpeedKoef();
}

float SpeedAfterLevelUp() {
    EarnLevel();
    return Speed();
}

/// How many times faster a bot drives far from the player than beside it.
float BotSlowdownNearby() {
    // The bot has speed only during the 0.3 seconds that are measured; the 0.6 seconds before them
    // give a nearby effect time to set in. Distances of 0.6 far away and 0.4 beside the player
    // give 1.5.
    Enemy& bot = Ground::bot();
    const auto crawl = [&bot] {
        RunSeconds(0.6f);
        bot.speed = 1;
        const Vec3 start = bot.node().position();
        RunSeconds(0.3f);
        bot.speed = 0;
        return glm::distance(start, bot.node().position());
    };
    Ground::AddFood(0.5f, 40, 0);
    const float free = crawl();
    bot.node().SetPosition({Ground::player().node().localScale().x * 2, 0, 0});
    return free / crawl();
}

// The reciprocal makes a stronger slowdown a larger number, as the comparison needs: a factor of
// 0.8 gives 1.25. Scores are sorted again before the factor is read.
float BotSlowness() {
    GameControllerInstance::ResortScores(Match::scores);
    return 1 / Match::enemiesSpeedKoef;
}

float CoinsForBot() {
    const int before = Match::localZints;
    EatBot();
    return static_cast<float>(Match::localZints - before);
}

// Has one object of food level 0 eaten five times by calling the scoring step directly, so no hole
// has to move. Food added later would not do, which is why the object is looked up among those
// present.
float BoostersForFiveBites() {
    ObjScore* first = nullptr;
    for (ObjScore* food : engine::World::FindAll<ObjScore>(engine::Search::IncludeInactive)) {
        if (food->foodLevel() == 0 && !first) first = food;
    }
    // The objects that the match began with are the ones that know the ability.
    for (int bite = 0; bite < 5; ++bite) first->EatFoodMath(Ground::player().node(), true);
    return static_cast<float>(Match::additionalBoostersAbilityCount);
}

float PointsBesideBot() {
    Neighbour();
    RunSeconds(2);
    return static_cast<float>(Ground::ScoreOf(Ground::player()));
}

float ClonesAfterKill() {
    EatBot();
    return Clones();
}

float ClonesAfterDeath() {
    BeEaten();
    return Clones();
}

float ClonesAtStart() {
    RunSeconds(1);
    return Clones();
}

float ClonesAfterLevelUp() {
    EarnLevel();
    return Clones();
}

float LevelAfterLevelUp() {
    EarnLevel();
    return static_cast<float>(Match::playerLevel);
}

// Puts food 1.8 times the hole's scale to its left and counts what is swallowed within four
// seconds. The distance is in terms of the scale, so it suits a hole of another size as well.
float ObjectsSwallowedFromAfar() {
    const int before = Match::deadFood;
    const engine::Node& hole = Ground::player().node();
    Ground::AddFood(0.5f, hole.position().x - 1.8f * hole.localScale().x, hole.position().z);
    RunSeconds(4);
    return static_cast<float>(Match::deadFood - before);
}

// A yes or no as 1 or 0, to fit the same comparison as the other measures.
float IsBackAtOnce() {
    BeEaten();
    return Ground::player().node().IsActive() ? 1 : 0;
}

float FieldOfView() {
    RunSeconds(3);
    return Ground::player().mainCamera().fieldOfView();
}

float LinesToNeighbour() {
    Neighbour();
    RunSeconds(0.6f);
    return RadarLineCount();
}

// The 3 matches the FakeLvLUp(3) in Neighbour, so the two have to be changed together.
float LevelsLostByKiller() {
    BeEaten();
    return static_cast<float>(3 - Match::enemiesLevels.at(Ground::bot()));
}

struct Effect {
    const char* skin;
    float (*measure)();
};

// GoogleTest finds this by argument-dependent lookup and prints the skin's name for a parameter
// instead of its bytes.
void PrintTo(const Effect& effect, std::ostream* out) {
    *out << effect.skin;
}

struct EveryAbility : Abilities, testing::WithParamInterface<Effect> {};

TEST_P(EveryAbility, ActsOnceEvolvedAndLeavesNothingForTheNextMatch) {
    const auto [skin, measure] = GetParam();
    Play(skin, false);
    const float plain = measure();
    Play(skin);
    const float evolved = measure();
    // The third match needs a skin other than the tested one, so Violet is followed by Acid. Being
    // short of its evolution, it should measure like the first match unless something was left
    // behind.
    Play(skin == std::string_view("Violet") ? "Acid" : "Violet", false);
    const float afterwards = measure();

    std::cout << fmt::format("{}: plain {:.3g}, evolved {:.3g}, next match {:.3g}\n", skin, plain, evolved, afterwards);
    // A plain result of 10 asks for more than 12 when evolved and for 9.5 to 10.5 afterwards. With
    // a plain result of 0, anything above 0 passes here, but the next match has to give exactly 0.
    EXPECT_GT(evolved, plain * 1.2f);
    EXPECT_NEAR(afterwards, plain, plain * 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Skins, EveryAbility,
                         testing::ValuesIn(std::vector<Effect>{{"Violet", PointsForTenBites},
                                                               {"Electricity", Speed},
                                                               {"Acid", BotSlowdownNearby},
                                                               {"Ground", CoinsForBot},
                                                               {"Sparkle", BoostersForFiveBites},
                                                               {"Blood", PointsBesideBot},
                                                               {"Nekro", ClonesAfterKill},
                                                               {"Shadow", ClonesAfterDeath},
                                                               {"Water", ClonesAtStart},
                                                               {"Fire", LevelAfterLevelUp},
                                                               {"Kestrow", ObjectsSwallowedFromAfar},
                                                               {"Frost", BotSlowness},
                                                               {"Nature", IsBackAtOnce},
                                                               {"Space", FieldOfView},
                                                               {"Storm", LinesToNeighbour},
                                                               {"Lava", ClonesAfterLevelUp},
                                                               {"Sand", LevelsLostByKiller},
                                                               {"Thunder", SpeedAfterLevelUp}}),
                         [](const auto& test) { return test.param.skin; });

TEST_F(Abilities, EverySkinHasItsOwnWithALevelForEachOfItsLevels) {
    std::set<std::string> paths;
    for (const BaseSkin& skin : ApplicationController::skinsData().data) {
        // The insertion fails on a path already seen, so two skins cannot share one ability.
        EXPECT_TRUE(paths.insert(skin.ability.path()).second) << skin.name;
        // The ability level is an index, hence the strict comparison: an index of 2 needs at least
        // three levels.
        EXPECT_GT(skin.ability->levelsCount(), skin.levelData.back().abilityLevel) << skin.name;
    }
}

TEST_F(Abilities, ABoosterThatTheSkinImitatesIsUnavailable) {
    Play("Violet");
    for (const auto& [skin, type] : {std::pair{"Frost", BoosterType::Freeze},
                                     {"Blood", BoosterType::Vampire},
                                     {"Storm", BoosterType::EnemyRadar}}) {
        for (const bool isEvolved : {false, true}) {
            // Changes the skin without starting a new match, so the booster has to go by the skin
            // worn at the moment.
            Wear(skin, isEvolved);
            EXPECT_EQ(CreateBooster(type)->IsAvailable(), !isEvolved) << skin;
        }
    }
}

TEST_F(Abilities, TheTeamArrivesOneByOneAndLeavesTogether) {
    Play("Water");
    // Two clones arriving in the same frame would skip a count, and the wait for it would fail.
    for (const float count : {1.f, 2.f, 3.f}) ASSERT_TRUE(harness::RunUntil([=] { return Clones() == count; }, 0.3f));
    RunSeconds(15);
    EXPECT_EQ(Clones(), 3);
    RunSeconds(0.4f);
    EXPECT_EQ(Clones(), 0);
}

TEST_F(Abilities, RadarLinesGoWithTheHoleAndReturnWithIt) {
    Play("Storm");
    ASSERT_EQ(LinesToNeighbour(), 1);
    BeEaten();
    EXPECT_EQ(RadarLineCount(), 0);
    GameControllerInstance::DoRespawnPlayer();
    EXPECT_EQ(LinesToNeighbour(), 1);
}

TEST_F(Abilities, TheMagnetPullsAgainAfterARespawn) {
    Play("Kestrow");
    BeEaten();
    GameControllerInstance::DoRespawnPlayer();
    player().node().SetPosition(Vec3(0));
    // Moves the killer far off, where it can neither take the food nor eat the player again.
    bot().node().SetPosition({0, 0, 60});
    EXPECT_EQ(ObjectsSwallowedFromAfar(), 1);
}

TEST_F(Abilities, ASpiritTintsTheLightAndPlaysOnByItselfButOnlyOnce) {
    Play("Shadow", true, GameModeTypes::BattleRoyale);
    const auto& light = Match::lightColor->node().Require<engine::Light>();
    // A copy, so that it keeps the old colour when the light changes.
    const engine::Color daylight = light.color();
    BeEaten();
    EXPECT_TRUE(player().isSpirit() && player().IsAutoplay() && Match::gameManagerComp->isRunning());
    EXPECT_NE(light.color(), daylight);
    // The death above has already used the ability, so a second activation in the same match is
    // refused.
    EXPECT_FALSE(
        ApplicationController::skinsData().currentSkin().TryGetAbility<IOnKilledSkinAbility>()->Activate(bot(), true));
}

TEST_F(Abilities, LevelUpBurstsAddUpAndOneThatWasCutShortIsForgotten) {
    Play("Thunder");
    EarnLevel();
    Play("Thunder");
    // A burst left over from the first match would raise this value, and the last comparison would
    // then fail once it had run out.
    const float usual = Speed();
    auto& ability = *ApplicationController::skinsData().currentSkin().TryGetAbility<IOnLevelUpSkinAbility>();
    ability.Activate();
    ability.Activate();
    RunSeconds(11.5f);
    // Two activations still give 1.5 times the usual speed and not 1.5 * 1.5 = 2.25. One second
    // later nothing of them remains.
    EXPECT_NEAR(Speed(), usual * 1.5f, 0.01f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Speed(), usual);
}

TEST(HungerAbility, RoundsHalvesToEven) {
    HungerAbility hunger;
    hunger.chance = 1;
    hunger.modifier = 1.5f;
    // The score is changed in place. 5 * 1.5 = 7.5 goes up to 8, while 3 * 1.5 = 4.5 goes down to
    // 4, where rounding halves up would give 5.
    for (auto [score, expected] : {std::pair{5, 8}, {3, 4}}) {
        EXPECT_TRUE(hunger.GetNewScoreAmount(score));
        EXPECT_EQ(score, expected);
    }
}

}  // namespace
}  // namespace nebrix
