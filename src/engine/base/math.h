#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: X right, Y up, Z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// To the nearest whole number, halves to the even neighbour. The one rounding that the game uses.
double RoundHalfEven(double value);
/// The same as an integer; what does not fit saturates, and NaN gives 0.
int RoundToInt(double value);

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return static_cast<T>(from + (to - from) * t);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into [0, length).
float Repeat(float value, float length);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// Follows `target` like a critically damped spring, arriving in about `smoothTime` and never overshooting.
/// `velocity` carries the motion from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

/// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points Z along `forward` with Y as near to `up` as it can be; no rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// By the shortest way, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

}  // namespace engine
