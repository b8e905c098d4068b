#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace engine {

/// Frame time, in seconds.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    /// Scaled length of this frame; inside a physics step, the length of the step.
    static float delta();
    static float realDelta();
    /// Scaled and real time since the program started, as of this frame.
    static double now();
    static double realNow();
    static int64_t frame();

    /// 0 stops scaled time; updates go on.
    static float scale();
    static void SetScale(float scale);

    /// How far this frame lies between the last physics step and the next, 0 to 1.
    static float physicsBlend();

    // For the frame loop.
    static void BeginFrame(double realSeconds, bool scaledTimeRuns);
    /// Enters the next physics step that is due; false when this frame has had them all.
    static bool NextPhysicsStep();
    /// Back to the first frame of the program: no time has passed and the scale is 1.
    static void Restart();
};

/// The wall clock, in local time. Any thread may read it.
class Clock {
public:
    static DateTime Now();
    /// Leaves the system's clock: from here on time passes only with the frames.
    static void Set(DateTime now);
};

}  // namespace engine
