/*
 * Holds the one game process that commands act on and turns each command line into a JSON answer.
 * BeginSession must come first; after it, Execute runs a line through RunChecked, which makes
 * logged errors count as failures. Commands move the game on through RunFrame, which boots it when
 * needed and on which RunSeconds and RunUntil are built. All of them share the Session behind
 * TheSession. The log hook feeds its two message lists from any thread, so those lock themselves,
 * while the other fields have no lock.
 */
#include "drive/session.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

#include "drive/runner/expectation.h"
#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "engine/data/data_files.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "game/core/game.h"
#include "platform/platform.h"

namespace drive {
namespace {

using engine::Application;

/// The errors that the game logs, from any thread. One counts as announced by an expect-error given before the end
/// of the command during which it was logged; those of opening the save folder count as the first command's.
class ErrorWatch {
public:
    void Expect(std::string text) {
        const std::lock_guard lock(_mutex);
        _expected.push_back(std::move(text));
    }

    // Only stores the message, since a throw on a worker thread would not reach the command.
    // FailOnUnexpected throws later, on the thread that runs the command.
    void Hear(std::string_view message) {
        const std::lock_guard lock(_mutex);
        if (!IsAnnounced(message)) _unannounced.emplace_back(message);
    }

    void FailOnUnexpected() {
        const std::lock_guard lock(_mutex);
        // Emptied before the throw, so an error fails one command and not the next one too. The
        // messages are checked again because Expect may have added a text since they were heard.
        const std::vector<std::string> heard = std::exchange(_unannounced, {});
        const auto error =
            std::ranges::find_if_not(heard, [this](const std::string& message) { return IsAnnounced(message); });
        if (error != heard.end()) throw Failure("the game logged an error: " + *error);
    }

private:
    // Looks for the text anywhere in the message, case included. Callers already hold `_mutex`,
    // which is not recursive, so locking it here would be an error.
    bool IsAnnounced(std::string_view message) const {
        const auto announces = [message](const std::string& text) { return message.find(text) != message.npos; };
        return std::ranges::any_of(_expected, announces);
    }

    std::mutex _mutex;
    std::vector<std::string> _expected;
    std::vector<std::string> _unannounced;
};

/// The warnings that the game logs, from any thread, until a script asks for them.
class WarningList {
public:
    void Hear(std::string_view message) {
        const std::lock_guard lock(_mutex);
        _unread.emplace_back(message);
    }

    std::vector<std::string> Take() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_unread, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _unread;
};

struct Session {
    Options options;
    ErrorWatch errors;
    WarningList warnings;
    bool booted = false;
    // Empty unless a FrameStop lives, so RunFrame tests it before calling it.
    std::function<bool()> stopAfterFrame;
    double longestFrameMs = 0;
};

// Created at the first call, so it does not depend on the order in which static objects of
// different files are set up.
Session& TheSession() {
    static Session session;
    return session;
}

void RunChecked(const std::vector<std::string>& line, Json& answer) {
    const int64_t frameBefore = engine::Time::frame();
    try {
        Command::Run(line, answer);
        // The hook is for script steps that moved the game: if the frame number was 120 before the
        // command and still is, it does not run.
        if (options().scripted && engine::Time::frame() != frameBefore) Hook::Run(Hook::AfterScriptStep, answer);
    } catch (const Failure&) {
        // A logged error is the likelier cause of whatever else went wrong.
        TheSession().errors.FailOnUnexpected();
        // Reached only when no unannounced error was logged; otherwise that error has replaced the
        // failure.
        throw;
    }
    TheSession().errors.FailOnUnexpected();
}

}  // namespace

const Options& options() {
    return TheSession().options;
}

void DrawEveryFrame() {
    TheSession().options.render = true;
}

bool IsBooted() {
    return TheSession().booted;
}

void Boot() {
    // The flag is set before the hooks run, so a hook that calls Boot returns here instead of
    // launching a second time.
    if (std::exchange(TheSession().booted, true)) return;
    Hook::Run(Hook::BeforeBoot);
    nebrix::Launch();
}

void RunFrame() {
    Boot();
    if (Application::IsQuitRequested()) throw Failure("the game has quit");
    // While paused, only the clock moves, by one frame's length. No frame is run or timed, and
    // neither the AfterFrame hooks nor the stop condition are called.
    if (Application::IsPaused()) {
        engine::Clock::Set(engine::Clock::Now() + engine::TimeSpan::FromSeconds(kFrameSeconds));
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    Application::RunFrame(kFrameSeconds, options().render ? engine::Drawing::On : engine::Drawing::Off);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // Covers the game's own frame only, as the hooks run after the time is taken.
    TheSession().longestFrameMs = std::max(TheSession().longestFrameMs, took.count());
    Hook::Run(Hook::AfterFrame);
    // Comes last, so the hooks have dealt with the frame before the exception unwinds the command.
    if (TheSession().stopAfterFrame && TheSession().stopAfterFrame()) throw FrameStop::Reached();
}

double TakeLongestFrameMs() {
    return std::exchange(TheSession().longestFrameMs, 0);
}

void RunSeconds(double seconds) {
    // Needed for durations that round to no frames, which must still boot the game.
    Boot();
    // Counts game time, not real time: 0.1 seconds are 6 frames, however long they take.
    for (int frames = engine::RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) RunFrame();
}

void RunUntil(const std::function<bool()>& condition, double seconds, const std::string& what) {
    Boot();
    // The condition is tested before each frame and once after the last. If it holds already, no
    // frame runs; with 1 second, it fails only when still false after 60 frames.
    for (int frames = engine::RoundToInt(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) throw Failure("timed out waiting for " + what);
        RunFrame();
    }
}

void RunUntilExpected(const std::function<Json()>& look, Words& words, Json& answer) {
    const std::string path = words.Text();
    const std::string comparison = words.Text();
    const std::string expected = words.Text();
    const double seconds = words.NumberOr(kDefaultPatience);
    Boot();
    // Looks afresh at each test, so the comparison sees the current frame.
    const auto holds = [&] { return Holds(Select(look(), path), comparison, expected); };
    RunUntil(holds, seconds, fmt::format("{} {} {}", path, comparison, expected));
    // Merged into the answer, which keeps the entries it already has.
    answer.update(look());
}

FrameStop::FrameStop(std::function<bool()> condition) {
    // There is one slot for all, so only one FrameStop may live at a time.
    TheSession().stopAfterFrame = std::move(condition);
}

FrameStop::~FrameStop() {
    TheSession().stopAfterFrame = nullptr;
}

void BeginSession(Options given) {
    TheSession().options = std::move(given);
    // Hooked up before the folders and the platform are opened, so that their errors and warnings
    // are heard.
    engine::Log::AddHook([](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) TheSession().errors.Hear(message);
        if (level == engine::LogLevel::Warning) TheSession().warnings.Hear(message);
    });
    engine::Folders::Redirect(options().saveDir);
    for (const auto& overlay : options().overlays) engine::DataFiles::AddOverlay(overlay);
    // The clock and both random generators start from the options, not from the machine, so runs
    // with equal options start alike.
    engine::Clock::Set(options().now);
    engine::Dice() = engine::Random(options().seed);
    engine::Looks() = engine::Random(options().seed);
    engine::Workers::SetLockstep(true);
    engine::Screen::SetSize(options().size);
    platform::Open();
    // Last, so the hooks find the options, folders, clock and platform ready.
    Hook::Run(Hook::ProcessStart);
}

Json Execute(const std::vector<std::string>& line) {
    Json answer{{"ok", true}};
    try {
        RunChecked(line, answer);
    } catch (const engine::FatalError&) {
        throw;
    } catch (const std::exception& error) {
        // Replaces the whole answer, so nothing that the command had filled in before failing is
        // left.
        answer = Failed(error.what());
    }
    return answer;
}

void ExpectError(std::string text) {
    TheSession().errors.Expect(std::move(text));
}

std::vector<std::string> TakeWarnings() {
    return TheSession().warnings.Take();
}

}  // namespace drive
