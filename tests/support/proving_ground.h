/*
 * Gives a test a running match whose ground it fills itself. The test calls Start first, which
 * plays a match in the wanted mode and then clears its food and parks its bots. After that it adds
 * food with AddFood and reads the match through the accessors, which look up the match's static
 * state at each call.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/core/containers/game_controller.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/progression/store/maps_data_base.h"
#include "support/match.h"

namespace harness {

/// A real free-play match on empty ground: the player is at the origin, and the bots stand still far from it.
struct ProvingGround : testing::Test {
    using Match = nebrix::LocalInformation;

    // The test framework does not call this by itself, so a test calls it before it uses any other
    // member.
    void Start(nebrix::GameModeTypes mode) {
        using namespace nebrix;
        LoadStory();
        BoostersController::LoadBoostersData(false);
        GameDifficulty::Initialize();
        UserStatsPrefs::SetIsFirstGame(false);
        Spawn("use: core/loading_screen");

        GameController& location = *MapsDataBase::GetMap(0).gameController();
        LevelSelection::SelectLocation(location);
        location.ApplyStoryMode(mode);
        StartGame::PlayDzen();
        TapToPlay();

        // The exchange empties the shared list first and the loop walks the old one, so nothing
        // that disabling does to the shared list can upset the loop.
        for (const FoodModel& model : std::exchange(Match::foodModels, {})) model.food->DisableObject();
        player().node().SetPosition(engine::Vec3(0));
        for (const auto& bot : Match::enemies) {
            bot->speed = 0;
            bot->node().SetPosition({0, 0, 60});
        }
        RunFrames();
    }

    /// A box with a footprint of `size` by half that. Add them in ascending order of size.
    static nebrix::ObjScore& AddFood(float size, float x, float z) {
        // AddFood(2, 3, 4) puts a box of 2 by 1 by 1 at [3, 0, 4]. Its centre is raised by half
        // its height, so it stands on the ground. The doubled braces are literal ones to fmt.
        auto& food = Spawn(fmt::format("{{name: Box, use: world/prop, position: [{}, 0, {}], "
                                       "BoxCollider: {{size: [{}, 1, {}], center: [0, 0.5, 0]}}, "
                                       "ConstantForce: {{force: [0, -100, 0]}}}}",
                                       x, z, size, size / 2))
                         .Require<nebrix::ObjScore>();
        food.AwakeActor();
        food.StartActor();
        return food;
    }

    static nebrix::PlayerControl& player() { return *Match::player; }
    static nebrix::Enemy& bot(size_t index = 0) { return *Match::enemies.at(index); }
    // Throws when the hole has no entry in the scores.
    static int& ScoreOf(nebrix::IEatable& hole) { return Match::scores.at(hole); }
    static const nebrix::GameController& location() { return *nebrix::ApplicationController::gameController; }
};

}  // namespace harness
