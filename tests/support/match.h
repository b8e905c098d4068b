/*
 * Takes a test from saved fixtures to a match in play. StartMatch sets up the story, boosters and
 * difficulty, saves the level to play, spawns the loading screen and starts the match, then hands
 * over to TapToPlay for the opening tap.
 */
#pragma once

#include "game/boosters/boosters_controller.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/local_information.h"
#include "game/hud/timers/start_timer.h"
#include "game/match/difficulty/game_difficulty.h"
#include "support/story.h"

namespace harness {

enum class Goal { OneBite, OutOfReach };

/// Runs until a match awaits its opening tap, and takes it.
inline void TapToPlay() {
    // The timer may already wait while the loading screen still covers it, so both conditions must
    // hold before the tap.
    ASSERT_TRUE(RunUntil([] { return nebrix::StartTimer::IsWaiting() && !nebrix::LoadScreenLink::IsVisible(); }));
    nebrix::LocalInformation::startTimer->Require<nebrix::StartTimer>().OnClick();
    ASSERT_TRUE(RunUntil([] { return !nebrix::StartTimer::IsWaiting(); }));
}

/// Starts a returning player's story match on the paddock of tests/fixtures/small_match.
inline void StartMatch(nebrix::GameModeTypes mode, Goal goal = Goal::OneBite, std::string_view overlay = {}) {
    UseFixture("small_match");
    if (!overlay.empty()) UseFixture(overlay);
    LoadStory();
    nebrix::BoostersController::LoadBoostersData(false);
    nebrix::GameDifficulty::Initialize();
    nebrix::UserStatsPrefs::SetIsFirstGame(false);

    // Map 0 must have a level of the wanted mode, since only a match ends this search.
    int level = 0;
    while (nebrix::MapsDataBase::GetMap(0).GetLevel(level).gameModes != mode) ++level;
    // With the first match at level 2, OneBite saves 2 and OutOfReach saves 3.
    nebrix::MapNavigationPrefs::SaveLastPlayerLevel(level + (goal == Goal::OutOfReach ? 1 : 0));
    Spawn("use: core/loading_screen");
    nebrix::StartGame::PlayMatch();
    TapToPlay();
}

}  // namespace harness
