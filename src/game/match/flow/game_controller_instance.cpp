/*
 * Ranks the holes of a match, sets the bots' speed factor from that ranking, and controls the
 * volume of the background music. ResortScores is the hub: it sorts the table once and uses the
 * result for the mode, the scoreboard and the speed factor. Init must run first, since it fills
 * the one State that the music and speed code share. Reset lets go of the timer connection and the
 * music, after which the fading calls do nothing.
 */
#include "game/match/flow/game_controller_instance.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/stable_sort.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/types/freeze_booster.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/state/local_information.h"
#include "game/hud/scores/leaderboard_scores.h"
#include "game/hud/scores/level_progress_bar_controller.h"
#include "game/hud/scores/pvp_points_bar_controller.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/difficulty/difficulty_parameters.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/base_game_mode_parameters.h"
#include "game/ui/settings/settings_prefs.h"

// Places and music. Respawns, kicks and growth are in game_controller_instance_holes.cpp.
namespace nebrix {
namespace {

using Match = LocalInformation;

constexpr float kMusicVolume = 0.6f;
/// Bounds of the factor on the bots' speed: the usual ones, and the widest that the very first game may be given.
constexpr Range<float> kRubberBand{0.75f, 1.5f};
constexpr Range<float> kWidestRubberBand{0.5f, 1.5f};

// One instance lives behind state() for the whole program; Init overwrites it with defaults, so no
// band or opening factor carries over from an earlier match.
struct State {
    engine::Ref<engine::AudioSource> music;
    engine::Connection onSecondPassed;
    Range<float> rubberBand = kRubberBand;
    /// While there is no race to judge yet.
    float openingSpeedKoef = 1;
};

State& state() {
    static State state;
    return state;
}

LeaderboardScores* Scoreboard() {
    return Match::scoresParent ? Match::scoresParent->Get<LeaderboardScores>() : nullptr;
}

bool IsPlayer(const engine::Ref<IEatable>& hole) {
    return hole.handle() == Match::player.handle();
}

void UpdatePvpBar(const ScoreTable& table) {
    if (!CurrentMode()->isNeedPvpLevelBar() || !Match::pvpPointsBar || engine::Time::scale() <= 0) return;
    // The bar's first appearance also starts the round clock: the broadcast reaches
    // GameManager::DoStartTimer. Once the bar is active this branch is skipped, and later score
    // changes only refresh it.
    if (Match::gameOver && !Match::gameOver->IsActive() && !Match::pvpPointsBar->IsActive()) {
        Match::pvpPointsBar->Activate();
        Messenger::Broadcast(GameEvents::StartTimer);
        if (Match::levelProgressBarController) Match::levelProgressBarController->Inactivate();
        if (Match::royalBattleText) Match::royalBattleText->node().SetActive(false);
    }
    Match::pvpPointsBar->SetScores(table);
}

/// Bots speed up when the player leads and slow down when the player trails.
float RubberBandFactor(const ScoreTable& table, const SortedScores& sorted) {
    // A running freeze replaces the race altogether: the factor is the reciprocal of the booster's
    // multiplier, and neither the band nor the mode's first-place hook comes into play.
    if (FreezeBooster::isActive) {
        return 1 / GetCurrentBoosterCharacteristics<FreezeBoosterCharacteristics>(BoosterType::Freeze).speedMultiplier;
    }
    CurrentMode()->OnLeaderboardGetFirstPlace(sorted, table);
    // A second place above zero means that at least two holes have scored, which also keeps the
    // divisor below from being zero.
    if (sorted.size() < 2 || sorted[1].second <= 0) return state().openingSpeedKoef;
    const int rivals = sorted[IsPlayer(sorted[0].first) ? 1 : 0].second;
    const float ratio = static_cast<float>(table.at(Match::player)) / static_cast<float>(rivals);
    const Range<float> band = state().rubberBand;
    // With the usual band, 30 points against the best rival's 20 give 1.5, while 5 against 20 give
    // 0.25, raised to 0.75. Unlike std::clamp, this form stays defined when min exceeds max, which
    // the remote values do not rule out.
    return ratio < band.min ? band.min : std::min(ratio, band.max);
}

}  // namespace

void GameControllerInstance::Init(engine::Camera& camera) {
    State& match = state() = {};
    match.music = camera.node().Get<engine::AudioSource>();
    if (match.music) {
        match.music->SetClip(ApplicationController::gameController->modeParameters->backSound);
        match.music->SetVolume(kMusicVolume);
    }
    if (UserStatsPrefs::IsFirstGame()) {
        const float down = RSController::RSGetRemoteFloat(RemoteKeysContainer::firstEnemiesDownSpeedKoef);
        const float up = RSController::RSGetRemoteFloat(RemoteKeysContainer::firstEnemiesUpSpeedKoef);
        // Remote values cannot go past the widest band: a lower bound of 0.3 becomes 0.5, and an
        // upper bound of 2 becomes 1.5.
        match.rubberBand = {std::max(down, kWidestRubberBand.min), std::min(up, kWidestRubberBand.max)};
        match.openingSpeedKoef = match.rubberBand.min;
    }
    match.onSecondPassed =
        ActionTimerUI::onSecondPassed().Connect(&camera, [] { Match::collectedObjectsPerLastSecondAmount = 0; });
}

void GameControllerInstance::Reset() {
    state().onSecondPassed.Disconnect();
    state().music = nullptr;
}

SortedScores GameControllerInstance::Sort(const ScoreTable& table) {
    SortedScores sorted = table.entries();
    // The value is negated to put the highest first; on a tie false sorts before true, which puts
    // the player ahead. Other ties keep the table's order. Bot A on 5, the player on 5 and bot B
    // on 7 come out as B, player, A.
    engine::StableSortBy(sorted, [](const auto& entry) { return std::pair(-entry.second, !IsPlayer(entry.first)); });
    return sorted;
}

void GameControllerInstance::ResortScores(const ScoreTable& table) {
    const SortedScores sorted = Sort(table);
    if (LeaderboardScores* scoreboard = Scoreboard()) {
        CurrentMode()->OnResortScores(sorted);
        scoreboard->Show(sorted);
    }
    UpdatePvpBar(table);
    Match::enemiesSpeedKoef = RubberBandFactor(table, sorted);
}

IEatable& GameControllerInstance::GetFirstPlace(const ScoreTable& table) {
    const SortedScores sorted = Sort(table);
    CurrentMode()->OnLeaderboardGetFirstPlace(sorted, table);
    return *sorted.at(0).first;
}

IEatable& GameControllerInstance::GetSecondPlace(const ScoreTable& table) {
    // Needs a table of two holes or more, as at() throws otherwise. Unlike GetFirstPlace, it does
    // not notify the mode.
    return *Sort(table).at(1).first;
}

int GameControllerInstance::GetPlayerPlace(const ScoreTable& table) {
    const int players = table.at(Match::player);
    // Only strictly higher values count, so ties go to the player as in Sort: with 7, 5 and the
    // player's own 5, the place is 1.
    return static_cast<int>(std::ranges::count_if(table, [&](const auto& entry) { return entry.second > players; }));
}

int GameControllerInstance::GetLocalPlayerPlace() {
    return CurrentMode()->GetLocalPlayerPlace();
}

void GameControllerInstance::SetPlayerColor(engine::Color color) {
    if (LeaderboardScores* scoreboard = Scoreboard(); scoreboard && Match::player) scoreboard->SetPlayerColor(color);
}

void GameControllerInstance::SetDisactiveRatingPlace(int line) {
    if (LeaderboardScores* scoreboard = Scoreboard()) scoreboard->GetLine(line).Clear();
}

void GameControllerInstance::FadeBackMusic(bool isLowVolume) {
    // Halving works on the current volume, so two calls in a row take 0.6 to 0.3 and then to 0.15;
    // UnFadeBackMusic restores the full volume in one step.
    if (const auto& music = state().music) music->SetVolume(isLowVolume ? music->volume() / 2 : 0);
}

void GameControllerInstance::UnFadeBackMusic() {
    if (const auto& music = state().music) music->SetVolume(kMusicVolume);
}

void GameControllerInstance::PlayBackMusic() {
    AudioSystem::Play(AudioSystem::action().gameCameraMove);
    const auto& music = state().music;
    if (!music) return;
    music->SetEnabled(SettingsPrefs::LoadIsMusicEnable());
    music->Play();
    // Undoes the silence that GameManager::PostResetActor leaves behind.
    UnFadeBackMusic();
}

}  // namespace nebrix
