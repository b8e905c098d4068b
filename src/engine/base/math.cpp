/*
 * Implements the scalar, vector and rotation helpers on top of glm, taking and returning degrees
 * while the trigonometry runs in radians. Results depend on the arguments alone, except that
 * SmoothDamp also reads and updates the caller's velocity. Directions too short to normalise
 * become zero, and the angle and rotation functions test for that zero to return a fixed answer.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestLength = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestLength ? vector / length : Vector(0);
}

/// The exact solution of a critically damped spring over one step.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float seconds) {
    // The floor keeps a smoothTime of zero from dividing by zero; the motion is then almost
    // immediate.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * seconds);
    const T offset = current - target;
    // From 0 towards 10 at rest, with smoothTime 1 and a step of 0.5: omega is 2, decay 0.368,
    // offset and drift both -10, so the next offset is -7.36 and the result 2.64.
    const T drift = (velocity + omega * offset) * seconds;
    const T nextOffset = (offset + drift) * decay;
    // A negative product means the step crossed the target, so it stops there and drops the
    // velocity.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = T(0);
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + nextOffset;
}

float ToPositiveDegrees(float radians) {
    // Rounding leaves an angle that should be 0 a hair below it, which would read as 359.99.
    const float degrees = glm::degrees(radians);
    return std::abs(degrees) < 1e-3f ? 0 : Repeat(degrees, 360);
}

}  // namespace

double RoundHalfEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped while still a double, since converting an out-of-range value to int is undefined.
    return static_cast<int>(std::clamp<double>(RoundHalfEven(value), Limits::min(), Limits::max()));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-30, 360) gives 330. For a tiny negative value the sum can round up to exactly
    // `length`, which must become 0 to stay in range.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    if (distance <= maxStep || distance == 0) return target;
    return current + (target - current) / distance * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    return Damp(current, target, velocity, smoothTime, seconds);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
    return Damp(current, target, velocity, smoothTime, seconds);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

float Angle(Vec3 a, Vec3 b) {
    if (Normalized(a) == Vec3(0) || Normalized(b) == Vec3(0)) return 0;
    // atan2 stays accurate near 0 and 180 degrees, where an arc cosine loses precision, and needs
    // no unit vectors.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first. ToEuler depends on this order.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    // The columns are the turned axes. With this order forward.y is minus the sine of the pitch,
    // and right.y and up.y share the factor cos(pitch), so their ratio gives the roll.
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, heading and roll are the same turn; call it heading.
    if (level < 1e-4f) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, so another sideways axis is needed: X made perpendicular to z,
    // or, when z is itself close to X, one built from Y.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? glm::normalize(kRight - z * z.x) : glm::normalize(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. Equal rotations return before the
    // division when the limit is not negative.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The vector part's length and w are the sine and cosine of half the angle. q and -q are the
    // same rotation, so abs picks the shorter turn, at most 180.
    return 2 * glm::degrees(std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}  // namespace engine
