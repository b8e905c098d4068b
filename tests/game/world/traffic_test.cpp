/*
 * Plays match after match in the town until its location has been seen at four different turns,
 * and samples the fast movers once a second to check that they are on a street or below ground.
 * The set of turns outlives the matches.
 */
#include <set>

#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/world/props/path_movement.h"
#include "support/match.h"

namespace nebrix {
namespace {

/// Town's streets run along every multiple of 50, and are 10 wide.
bool IsOnAStreet(engine::Vec3 place) {
    // The remainder is the signed distance to the nearest multiple of 50: 98 gives -2, on a
    // street, and 70 gives 20, off it.
    return std::abs(std::remainder(place.x, 50.f)) < 5 || std::abs(std::remainder(place.z, 50.f)) < 5;
}

TEST(TownTraffic, KeepsToTheStreetsAtEveryTurnOfTheLocationAndAfterRetries) {
    harness::LoadStory();
    BoostersController::LoadBoostersData(false);
    GameDifficulty::Initialize();
    MapNavigationPrefs::SaveLastPlayerMap(1);
    harness::Spawn("use: core/loading_screen");
    StartGame::PlayMatch();

    std::set<int> turns;
    for (int match = 0; match < 20 && turns.size() < 4; ++match) {
        harness::TapToPlay();
        turns.insert(engine::RoundToInt(LocalInformation::locationGO->eulerAngles().y));
        auto cars = LocalInformation::locationGO->GetAllInChildren<PathMovement>();
        std::erase_if(cars, [](const PathMovement* mover) { return mover->speed < 5; });
        ASSERT_GT(cars.size(), 20u);
        const engine::Vec3 start = cars.front()->node().position();
        for (int second = 0; second < 8; ++second) {
            harness::RunSeconds(1);
            for (const PathMovement* car : cars) {
                // The streets are laid out in local coordinates, which stay the same however the
                // location is turned.
                const engine::Vec3 place = car->node().localPosition();
                ASSERT_TRUE(place.y < -0.1f || IsOnAStreet(place)) << "match " << match << ", second " << second;
            }
        }
        EXPECT_GT(glm::distance(cars.front()->node().position(), start), 10);
        Messenger::Broadcast(GameEvents::ToNextLevelOnCurrentScene);
    }
    EXPECT_EQ(turns.size(), 4u);
}

}  // namespace
}  // namespace nebrix
