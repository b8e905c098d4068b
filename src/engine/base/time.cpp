/*
 * Keeps the time of the current frame and a wall clock that can be set by hand. The frame loop
 * calls BeginFrame once, then NextPhysicsStep until it returns false; each true uses up one fixed
 * step of the scaled time saved up so far. The frame's state has no lock and belongs to the loop's
 * thread, while the manual clock has a mutex because other threads read it.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

/// Frame lengths add up with rounding errors; a step that is due by all but this much is due.
constexpr double kTolerance = 1e-6;

struct FrameTime {
    double now = 0;
    double realNow = 0;
    double unsimulated = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inPhysicsStep = false;
};

constinit FrameTime frameTime;

/// The wall clock once it has been set.
struct ManualClock {
    std::mutex mutex;
    std::optional<DateTime> setTo;
    double secondsSince = 0;
};

constinit ManualClock manualClock;

DateTime SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The zone's offset is added to the UTC seconds, so counting from 1970 gives local time with
    // its fraction of a second.
    const auto sinceEpoch = duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
    return *DateTime::FromParts(1970, 1, 1) + TimeSpan::FromSeconds(sinceEpoch);
}

}  // namespace

float Time::delta() {
    return frameTime.inPhysicsStep ? kPhysicsStep : frameTime.delta;
}

float Time::realDelta() {
    return frameTime.realDelta;
}

double Time::now() {
    return frameTime.now;
}

double Time::realNow() {
    return frameTime.realNow;
}

int64_t Time::frame() {
    return frameTime.frame;
}

float Time::scale() {
    return frameTime.scale;
}

void Time::SetScale(float scale) {
    frameTime.scale = std::max(scale, 0.f);
}

float Time::physicsBlend() {
    // A step taken within the tolerance can leave slightly less than zero, hence the clamp. With
    // 0.01 left over, the blend is 0.5.
    return static_cast<float>(std::clamp(frameTime.unsimulated / kPhysicsStep, 0.0, 1.0));
}

void Time::BeginFrame(double realSeconds, bool scaledTimeRuns) {
    const double scaled = scaledTimeRuns ? realSeconds * frameTime.scale : 0;
    ++frameTime.frame;
    frameTime.realDelta = static_cast<float>(realSeconds);
    frameTime.realNow += realSeconds;
    frameTime.delta = static_cast<float>(scaled);
    frameTime.now += scaled;
    frameTime.unsimulated += scaled;

    const std::lock_guard lock(manualClock.mutex);
    // Real seconds, so a clock that was set runs on while scaled time stands still.
    manualClock.secondsSince += realSeconds;
}

bool Time::NextPhysicsStep() {
    // The scale is read again for each step: setting it to 0 inside a step ends this frame's
    // steps, and the time left over stays saved.
    const bool timeRuns = frameTime.scale > 0 && frameTime.delta > 0;
    frameTime.inPhysicsStep = timeRuns && frameTime.unsimulated + kTolerance >= kPhysicsStep;
    // A frame of 0.05 gives two steps and leaves 0.01 for the next frame.
    if (frameTime.inPhysicsStep) frameTime.unsimulated -= kPhysicsStep;
    return frameTime.inPhysicsStep;
}

void Time::Restart() {
    // The manual clock is not touched and stays set.
    frameTime = {};
}

DateTime Clock::Now() {
    const std::lock_guard lock(manualClock.mutex);
    return manualClock.setTo ? *manualClock.setTo + TimeSpan::FromSeconds(manualClock.secondsSince) : SystemNow();
}

void Clock::Set(DateTime now) {
    const std::lock_guard lock(manualClock.mutex);
    manualClock.setTo = now;
    manualClock.secondsSince = 0;
}

}  // namespace engine
