/*
 * Lays out moving and reacting props in a small location, runs time and checks where they are and
 * how they are turned. The fixture writes a layout, makes its catalogue current, spawns the
 * location and starts its objects by hand, since no match is running. A hole placed nearby plays
 * the part of the player or of a touch. Many tests then reset the prop and look again, as props
 * have to begin each match from the same state. Player, enemies and location are held in static
 * state that the tests share.
 */
#include "engine/animation/animator.h"
#include "engine/data/asset.h"
#include "engine/scene/world.h"
#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/world/props/look_at_rotation.h"
#include "game/world/props/path_movement.h"
#include "game/world/props/polyline.h"
#include "game/world/props/slerp_to_look_at.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using engine::Node;
using engine::Vec3;
using harness::RunSeconds;
using harness::RunUntil;

class Props : public testing::Test {
protected:
    /// Lays out these lines in a location turned by `turn`, and starts its objects as a match does.
    Node& LayOut(const std::string& lines, float turn = 0, const std::string& catalogue = "Farm") {
        // The text becomes a YAML block indented by two spaces, so a caller with several lines
        // must join them with a line break and two spaces.
        harness::AddDataFile("layouts/test", "import: [common]\nmain: |\n  " + lines);
        return Location("test", catalogue, turn).child(0);
    }

    static Node& Location(const std::string& layout, const std::string& catalogue, float turn) {
        // The controller is made current before the location is spawned, so the layout is built
        // with the chosen catalogue in place.
        auto& controller = engine::LoadAsset<GameController>("Locations/" + catalogue);
        controller.ApplyStoryMode(GameModeTypes::Classic);
        ApplicationController::gameController = controller;
        Node& root = harness::Spawn("{name: Location, Layout: " + layout + "}");
        // The turn comes before the objects are started, so whatever they note of their place at
        // the start is already in turned coordinates.
        root.SetRotation(engine::AngleAxis(turn, engine::kUp));
        LocalInformation::locationGO = root;
        for (ObjScore* object : root.GetAllInChildren<ObjScore>()) {
            object->AwakeActor();
            object->StartActor();
        }
        return root;
    }

    // Works in two passes, as a match does: everything is reset before anything gets its
    // PostResetActor. In both passes the object's own ObjScore comes last.
    static void Reset(Node& thing) {
        const auto actors = thing.GetAllInChildren<IResettableActor>();
        for (IResettableActor* actor : actors) actor->ResetActor();
        thing.Require<ObjScore>().ResetActor();
        for (IResettableActor* actor : actors) actor->PostResetActor();
        thing.Require<ObjScore>().PostResetActor();
    }

    // The short run gives the trigger time to register the contact. The hole is returned so that
    // the caller can destroy it or use it as the player's place.
    static Node& Touch(Vec3 position) {
        Node& hole = harness::Spawn("{name: Hole, tag: Player, SphereCollider: {radius: 1, isTrigger: true}}");
        hole.SetPosition(position);
        RunSeconds(0.1f);
        return hole;
    }

    /// A player's hole that does nothing but stand there.
    static void PlacePlayer(Node& hole) {
        // The node is static and outside the scene, so the player registered once stays valid from
        // test to test; later calls just move it.
        static Node outsideTheScene("Player");
        if (!LocalInformation::player) LocalInformation::player = outsideTheScene.Add<PlayerControl>();
        outsideTheScene.SetPosition(hole.position());
    }

    // Stops as soon as the point is reached, and gives up after 15 seconds.
    static bool Reaches(const Node& mover, Vec3 point) {
        return RunUntil([&] { return HasReached(mover, point); }, 15);
    }
};

TEST_F(Props, ADriverKeepsToItsLoopInATurnedLocationAlsoAfterAReset) {
    Node& car = LayOut("car along 40 -20 -20 -20 20 20 20 20 -20 loop {use: world/driver}", 118);
    const Vec3 start = car.position();
    for (int match = 0; match < 2; ++match) {
        for (int frame = 0; frame < 60 * 35; ++frame) {
            harness::RunFrames();
            const Vec3 place = glm::abs(car.localPosition());
            // On a square with corners at 20, the larger of |x| and |z| is 20 along every side: at
            // (-20, 5) it is 20. Local coordinates leave the location's turn out of it, and 1.3
            // allows for rounded corners.
            ASSERT_NEAR(std::max(place.x, place.z), 20, 1.3f);
            ASSERT_LT(glm::distance(car.Require<ObjScore>().getPosition(), car.position()), 0.01f);
        }
        // The car must be away from its start, or the reset after it would prove nothing.
        EXPECT_GT(glm::distance(car.position(), start), 5);
        Reset(car);
        EXPECT_LT(glm::distance(car.position(), start), 0.01f);
    }
}

TEST_F(Props, AnOpenRouteIsDrivenThereAndBackAndRightedByAReset) {
    Node& car = LayOut("car along 20 0 0 0 20 20 20 {use: world/driver}", 0, "City");
    const Polyline& route = *car.parent()->GetInChildren<Polyline>();
    EXPECT_TRUE(Reaches(car, {20, 0, 20}));
    EXPECT_TRUE(Reaches(car, {0, 0, 20}));
    // At the far end the route's own list is reversed, so the starting point now stands last. The
    // reset has to turn the list round again, or the next match would begin from the wrong end.
    EXPECT_EQ(route.nodes.back(), Vec3(0));
    Reset(car);
    EXPECT_EQ(route.nodes.front(), Vec3(0));
}

TEST_F(Props, ARouteEndsOrGoesOnFromItsLoopPoint) {
    const std::string mover = "car {PathMovement: {path: Way, rotationSpeed: 10, moveToFirstPoint: false, ";
    // Both movers follow the same line of four points: the first ends at its last point, the
    // second goes back to index 2, which is (10, 0, 15).
    Node& root = *LayOut("node name Way {Polyline: [[0, 0, 5], [0, 0, 15], [10, 0, 15], [10, 0, 25]]}\n  " + mover +
                         "lootMove: false}}\n  " + mover + "loopPoint: 2}}")
                      .parent();
    // With moveToFirstPoint off, the mover is placed on the first point and doesn't travel there.
    EXPECT_EQ(root.child(1).position(), Vec3(0, 0, 5));
    RunSeconds(8);
    // The second mover passes index 2 again but not index 1, so the loop leaves out the start of
    // the line.
    EXPECT_TRUE(Reaches(root.child(2), {10, 0, 15}));
    EXPECT_FALSE(Reaches(root.child(2), {0, 0, 15}));
    EXPECT_TRUE(HasReached(root.child(1), {10, 0, 25}));
}

TEST_F(Props, AFailedStepIsLoggedAndTheDriverGoesOnAtTheNext) {
    Node& car = LayOut("car along 20 0 0 0 20 20 20 {use: world/driver}", 0, "City");
    Polyline& route = *car.parent()->GetInChildren<Polyline>();
    const std::vector<Vec3> nodes = route.nodes;
    RunSeconds(1);
    harness::ExpectError("car");
    // A route of one point makes the step fail for a single frame. The error is announced
    // beforehand, since the harness is told which ones to expect.
    route.nodes.resize(1);
    harness::RunFrames();
    route.nodes = nodes;
    const Vec3 stoodAt = car.position();
    RunSeconds(1);
    // Moving on by more than 3 shows that one failed step did not end the drive.
    EXPECT_GT(glm::distance(car.position(), stoodAt), 3);
}

TEST_F(Props, AWalkerGoesThereAndBack) {
    Node& walker = LayOut("person along 9 0 0 0 8 {use: world/walker}", 0, "City");
    EXPECT_TRUE(Reaches(walker, {0, 0, 8}));
    EXPECT_TRUE(Reaches(walker, {0, 0, 0}));
}

TEST_F(Props, ARunnerFleesWhenTouchedInEveryMatch) {
    Node& person = LayOut("runner");
    for (int match = 0; match < 2; ++match) {
        RunSeconds(1);
        // Until it is touched the runner must not stir, in the second match as in the first.
        EXPECT_EQ(person.position(), Vec3(0));
        Touch({3, 0, 0}).Destroy();
        EXPECT_TRUE(Reaches(person, {0, 0, 5}));
        Reset(person);
    }
}

TEST_F(Props, AFleeingPersonWhoTipsOverStopsButOneWhoLeansRunsOn) {
    // A roll of 300 degrees is a lean of 60 to the other side, so it must not be taken for more
    // than 90. Of the three, just 90 counts as tipped over.
    for (const float roll : {90.f, 45.f, 300.f}) {
        SCOPED_TRACE(roll);
        Node& person = LayOut("runner");
        Touch({3, 0, 0}).Destroy();
        // The person has to be running already when it is rolled, or a speed of zero would say
        // nothing.
        RunSeconds(0.5f);
        person.SetRotation(person.rotation() * engine::AngleAxis(roll, engine::kForward));
        harness::RunFrames();
        const bool tipped = roll == 90;
        EXPECT_EQ(person.Require<PathMovement>().speed == 0, tipped);
        EXPECT_EQ(person.Require<engine::Animator>().enabled(), !tipped);
        person.parent()->Destroy();
        harness::RunFrames();
    }
}

TEST_F(Props, ASwallowedTankFiresNoMoreUntilItIsBack) {
    Node& tank = LayOut("van {use: world/tank}");
    const auto shell = [] { return engine::World::scene().Find("Shell") != nullptr; };
    EXPECT_TRUE(RunUntil(shell, 0.1f));
    EXPECT_TRUE(RunUntil([&] { return !shell(); }, 4)) << "it explodes on the ground";
    tank.Require<ObjScore>().onEatAction.Emit();
    // The wait is long so that a shot merely delayed by the swallowing would still be caught.
    EXPECT_FALSE(RunUntil(shell, 101));
    tank.Require<ObjScore>().onRestoreAciton.Emit();
    // No frame runs in between: restoring the tank fires a shell at once.
    EXPECT_TRUE(shell());
}

TEST_F(Props, ASoldierEmptiesHisMagazineReloadsAndShootsOn) {
    const auto& animator = LayOut("person {use: world/soldier}").Require<engine::Animator>();
    std::string acts;
    std::string last;
    RunUntil([&] {
        // Notes the first letter of a state as it is entered. Aim and Ready are left out of the
        // text but still remembered in last, so two shots with one of them between count as two.
        if (animator.state() != last && animator.state() != "Aim" && animator.state() != "Ready")
            acts += animator.state().front();
        last = animator.state();
        return acts.size() == 13;
    });
    // Five shots and a reload, twice over, then the first shot of the third magazine.
    EXPECT_EQ(acts, "SSSSSRSSSSSRS");
}

TEST_F(Props, AWatcherFacesThePlayerAndIsBackInPlaceAfterAReset) {
    // The location and the object are both turned, so a watcher that mixed up local and world
    // directions would miss the player.
    Node& watcher = LayOut("person turn 90 {use: world/watcher}", 28);
    const Node& body = *watcher.Find("Body");
    PlacePlayer(Touch({-5, 0, 0}));
    RunSeconds(3);
    EXPECT_LT(engine::Angle(body.forward(), -engine::kRight), 1);
    Reset(watcher);
    EXPECT_LT(engine::Angle(body.rotation(), watcher.rotation()), 0.1f);
}

TEST_F(Props, ABotsTouchTurnsAWatcherTowardsThePlayer) {
    Node& watcher = LayOut("person {use: world/watcher}");
    PlacePlayer(Touch({-40, 0, 0}));
    // A bot that stands where it is put.
    Node& bot = harness::Spawn("{use: match/bot, Enemy: {enabled: false}}");
    LocalInformation::enemies = {bot.Require<Enemy>()};
    bot.SetPosition({0, 0, 30});
    RunSeconds(1);
    EXPECT_FALSE(watcher.Find("Body")->Require<LookAtRotation>().isTurning());
    bot.SetPosition({0, 0, 6});
    RunSeconds(3);
    // The bot stands along z and the player along -x, so facing -x shows that the touch merely
    // sets off the turn and the player is its goal.
    EXPECT_LT(engine::Angle(watcher.Find("Body")->forward(), -engine::kRight), 1);
    // The list is static and would otherwise carry this bot into the next test.
    LocalInformation::enemies.clear();
}

TEST_F(Props, AHiddenThingShowsOnlyOnceThePlayerIsNear) {
    const Node& hidden = LayOut("bush {use: world/hidden}").child(0);
    // At 16 units the thing stays hidden however long it waits; at 4 a single frame is enough.
    PlacePlayer(Touch({16, 0, 0}));
    RunSeconds(2);
    EXPECT_FALSE(hidden.IsActive());
    PlacePlayer(Touch({4, 0, 0}));
    harness::RunFrames();
    EXPECT_TRUE(hidden.IsActive());
}

TEST_F(Props, SailsTurnAboutTheirHubAndARoundaboutAboutItsUpright) {
    Node& mill = LayOut(
        "bench {use: world/spinner, part: car, hub: [0, 5, 1], turnsPerSecond: 0.25}\n"
        "  bench x 20 {use: world/spinner, part: car, clip: props/whirl}");
    Node& ride = mill.parent()->child(1);
    RunSeconds(1);
    const Node& sails = *mill.Find("Part");
    EXPECT_EQ(sails.localPosition(), Vec3(0, 5, 1));
    // A quarter turn per second for one second is 90 degrees. Turning about the forward axis
    // leaves forward alone and swings up by those 90; the roundabout swings forward instead, by 54
    // degrees in its clip.
    EXPECT_NEAR(engine::Angle(sails.forward(), mill.forward()), 0, 0.5f);
    EXPECT_NEAR(engine::Angle(sails.up(), mill.up()), 90, 2);
    EXPECT_NEAR(engine::Angle(ride.Find("Part")->forward(), ride.forward()), 54, 2);
}

TEST_F(Props, ABigWheelTurnsWhileItsCabinsHangUpright) {
    const Node& wheel =
        LayOut("bench {use: world/big_wheel, part: car, cabin: car, hub: [0, 13, 0], turnsPerSecond: 0.25}");
    RunSeconds(1);
    EXPECT_NEAR(engine::Angle(wheel.Find("Part")->up(), wheel.up()), 90, 2);
    for (int arm = 0; arm < 8; ++arm) {
        const Node& cabin = *wheel.Find(fmt::format("Part/Arm{}/Cabin", arm));
        // Each cabin has to turn back by as much as the wheel has turned, here 90 degrees, to keep
        // its up direction.
        EXPECT_LT(engine::Angle(cabin.up(), wheel.up()), 0.5f) << arm;
        EXPECT_GT(cabin.position().y, 0) << arm;
    }
}

TEST_F(Props, MilitarysFlagsAllFlyOneWayHoweverTheBaseIsTurned) {
    Node& base = Location("military", "Military", 28 + 90);
    harness::RunFrames();
    int flags = 0;
    for (ObjScore* object : base.GetAllInChildren<ObjScore>()) {
        const Node* cloth = object->node().Find("Cloth");
        // Objects without a cloth are skipped, and the count at the end keeps the test from
        // passing when no flag was found.
        if (!cloth) continue;
        // The direction is compared in world space, so the base's turn of 118 degrees must not
        // show in the cloth.
        EXPECT_LT(engine::Angle(cloth->forward(), engine::kForward), 1) << cloth->Path();
        ++flags;
    }
    EXPECT_GT(flags, 10);
}

TEST_F(Props, DinosPterodactylsFlyBetweenThePointsOfTheirRouteAtRandom) {
    Node& land = Location("dino", "Dino", 0);
    const std::vector<Vec3> points{{60, 0, 73}, {66, 0, 67}, {60, 0, 61}, {56, 0, 67}};
    PathMovement* flier = nullptr;
    for (PathMovement* mover : land.GetAllInChildren<PathMovement>()) {
        if (mover->node().name() == "pterodactyl") flier = mover;
    }
    ASSERT_TRUE(flier);
    std::vector<int> visits;
    const bool wentAcross = RunUntil(
        [&] {
            for (int point = 0; point < 4; ++point) {
                // A point is noted once on arrival, not again on each frame spent there.
                if (!HasReached(flier->node(), points[point]) || (!visits.empty() && visits.back() == point)) continue;
                visits.push_back(point);
            }
            // The points form a ring, and flying it in order gives index steps of 1 or 3. A step
            // of 2, such as 1 to 3, goes straight across and so proves a choice out of order.
            return std::ranges::adjacent_find(visits, [](int a, int b) { return std::abs(a - b) == 2; }) !=
                   visits.end();
        },
        60);
    EXPECT_TRUE(wentAcross) << visits.size() << " points visited";
}

TEST_F(Props, AFallingStarFallsTumblingUnderAnUprightTrailAndNeverStops) {
    const Node& sky = harness::Spawn(
        "{name: Sky, children: [{name: Impact, position: [70, 0, 120]}, {use: world/falling_star, with: {model: "
        "apocalypse/meteor, trail: apocalypse/meteor_trail, target: Impact}, position: [-40, 150, 60]}]}");
    Node& meteor = *sky.Find("FallingStar");
    const Node& rock = *meteor.Find("Rock");
    const engine::Quat pose = rock.rotation();
    RunSeconds(2);
    // It falls 12 units in two seconds. At that rate the 32 seconds in all take it 192 down from
    // 150, well below the ground.
    EXPECT_NEAR(meteor.position().y, 150 - 12, 0.5f);
    EXPECT_GT(engine::Angle(rock.rotation(), pose), 90);
    // The tumbling belongs to the rock alone; the parent keeps the identity rotation, which holds
    // the trail upright.
    EXPECT_LT(engine::Angle(meteor.rotation(), engine::Quat(1, 0, 0, 0)), 0.1f);
    RunSeconds(30);
    EXPECT_LT(meteor.position().y, 0);
}

TEST(TumbleAxis, IsBiasedByTheHeading) {
    Node thing("Thing");
    for (const auto& [heading, bias] :
         {std::pair{0.f, Vec3(1, 0, 1)}, {135, {0.5f, 0, -0.5f}}, {225, {1.5f, 0, -0.5f}}, {315, {1.5f, 0, 0.5f}}}) {
        thing.SetRotation(engine::AngleAxis(heading, engine::kUp));
        // The axis passed in is zero, so what comes back is the bias alone: (1, 0, 1) for heading
        // 0 and (0.5, 0, -0.5) for 135.
        EXPECT_LT(glm::distance(TumbleAxis(thing, Vec3(0)), bias), 0.001f) << heading;
    }
}

}  // namespace
}  // namespace nebrix
