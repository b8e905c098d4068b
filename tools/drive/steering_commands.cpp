/*
 * Plays a match by thumb and taps, as a player would. `steer` holds one direction, `chase` runs at
 * bots that can swallow the player, and `play` follows a Pilot and deals with whatever stops the
 * game. Each reads its words, calls RequireMatch, sets the thumb before a frame runs, and finally
 * lifts it and runs one more frame so that the game can notice the release.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/pilot.h"
#include "drive/screen_reader.h"
#include "drive/session.h"
#include "engine/base/time.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "game/core/state/local_information.h"
#include "game/hud/timers/start_timer.h"
#include "game/match/flow/game_manager.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/steering/joystick.h"

namespace drive {
namespace {

using engine::Vec2;
using Match = nebrix::LocalInformation;

/// The processor time of all the program's threads, the software driver's among them.
double ProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Runs frames and keeps what each took in real time.
class FrameTimer {
public:
    void RunFrame() {
        const auto start = std::chrono::steady_clock::now();
        // The qualifier matters: a plain RunFrame() would call this method again without end. The
        // measured time includes the AfterFrame hooks.
        drive::RunFrame();
        _milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// Also the processor time of a mean frame, which a busy machine changes less than the real time.
    Json Report() {
        // Without frames there is no mean to divide for, so the report is null.
        if (_milliseconds.empty()) return nullptr;
        std::ranges::sort(_milliseconds);
        // The sorted list makes p99 a plain index: of 200 frames it takes index 198, the second
        // longest, and up to 100 frames it is the longest.
        const size_t count = _milliseconds.size();
        return {{"mean", std::reduce(_milliseconds.begin(), _milliseconds.end()) / static_cast<double>(count)},
                {"p99", _milliseconds[count * 99 / 100]},
                {"processor", (ProcessorMilliseconds() - _processorStart) / static_cast<double>(count)}};
    }

private:
    std::vector<double> _milliseconds;
    // Taken when the timer is made, so the processor time also includes work between frames, such
    // as the pilot's choice of direction.
    double _processorStart = ProcessorMilliseconds();
};

int FramesOf(double seconds) {
    return engine::RoundToInt(seconds / kFrameSeconds);
}

void RequireMatch() {
    Boot();
    if (!Match::joystick || !Match::gameManagerComp) throw Failure("no match is being played");
}

/// Every offer is a popup, and closing it declines it.
void DeclineOffer() {
    const ScreenReader screen;
    // Goes from front to back and stops after the first button that a tap would reach, so one call
    // closes at most one popup. If there is none, it does nothing.
    for (const auto* shown : screen.Find("Panel/Close")) {
        if (const auto point = screen.TapPoint(*shown)) return TapAt(*point);
    }
}

const Command kSteer("steer", [](Words& words, Json&) {
    Vec2 direction;
    direction.x = static_cast<float>(words.Number());
    direction.y = static_cast<float>(words.Number());
    const double seconds = words.Number();
    RequireMatch();
    Thumb thumb;
    // Only the direction counts, not the length: 3 4 steers like 0.6 0.8.
    thumb.Push(engine::Normalized(direction));
    RunSeconds(seconds);
    thumb.Lift();
    RunFrame();
});

/// The way to the nearest bot that can swallow the player; none while no bot can.
Vec2 TowardsDanger() {
    const engine::Vec3 from = Match::player->node().position();
    const nebrix::Enemy* target = nullptr;
    for (const auto& bot : Match::enemies) {
        // A bot of the player's own level is passed over too; only a higher one is a danger.
        if (!bot || !bot->node().IsActive() || bot->level() <= Match::playerLevel) continue;
        const float distance = glm::distance(from, bot->node().position());
        if (!target || distance < glm::distance(from, target->node().position())) target = bot.get();
    }
    // The zero vector stands for no target, and `chase` lifts the thumb on it.
    if (!target) return {};
    const engine::Vec3 way = target->node().position() - from;
    // Steering is on the ground plane, so height is dropped: a way of (3, 5, 4) becomes (0.6,
    // 0.8).
    return engine::Normalized(Vec2(way.x, way.z));
}

// A last chance stops the game while the swallowed hole is still on the ground.
bool IsSwallowed() {
    // Reads the player without a test, so there must be one when this is called.
    return !Match::player->node().IsActive() || Match::player->isSpirit() ||
           (Match::lastChance && Match::lastChance->IsActive());
}

const Command kChase("chase", [](Words& words, Json&) {
    const int frames = FramesOf(words.Number());
    RequireMatch();
    Thumb thumb;
    for (int frame = 0; frame < frames && !IsSwallowed() && !Match::gameManagerComp->isOver(); ++frame) {
        // While the game's time stands still, the bots are not looked at and the thumb is lifted.
        const Vec2 way = engine::Time::scale() > 0 ? TowardsDanger() : Vec2{};
        way == Vec2{} ? thumb.Lift() : thumb.Push(way);
        RunFrame();
    }
    thumb.Lift();
    RunFrame();
});

const Command kPlay("play", [](Words& words, Json& answer) {
    constexpr int kFramesBetweenTaps = 20;
    const int frames = FramesOf(words.Number());
    RequireMatch();
    Pilot pilot;
    FrameTimer timer;
    Thumb thumb;
    int swallowed = 0;
    bool wasSwallowed = false;
    // The manager is tested before every frame, since it can go away while the match is being
    // played.
    for (int frame = 0; frame < frames && Match::gameManagerComp && !Match::gameManagerComp->isOver(); ++frame) {
        const bool isSwallowed = Match::player && IsSwallowed();
        // Counts the change, not the state: staying swallowed for 90 frames adds one.
        if (isSwallowed && !wasSwallowed) ++swallowed;
        wasSwallowed = isSwallowed;
        if (engine::Time::scale() > 0) {
            // While the player is missing or inactive, the thumb stays as it was last set.
            if (Match::player && Match::player->node().IsActive()) thumb.Push(pilot.Direction());
        } else {
            thumb.Lift();
            // Taps at frames 0, 20, 40 and so on, a third of a second apart, which leaves the game
            // frames to react in between.
            if (frame % kFramesBetweenTaps == 0) {
                // A waiting start gets a tap in the middle of the screen; any other standstill is
                // taken for an offer.
                nebrix::StartTimer::IsWaiting() ? TapAt(Vec2(engine::Screen::size()) / 2.f) : DeclineOffer();
            }
        }
        timer.RunFrame();
    }
    thumb.Lift();
    // Run outside the timer, so the release frame is not part of `frameMs`.
    RunFrame();
    answer["frameMs"] = timer.Report();
    answer["swallowed"] = swallowed;
});

}  // namespace
}  // namespace drive
