/*
 * Answers overlap and ray queries for boxes and spheres. Overlaps picks a test by the two kinds,
 * passing the sphere first when only one of them is a sphere. Raycast moves the ray into the
 * volume's own frame, leaves the distance to a helper, and drops answers behind the origin.
 * Rotations are undone by conjugating, which needs unit quaternions.
 */
#include "engine/physics/volume.h"

namespace engine {
namespace {

/// Half the length of a box's shadow on an axis.
float ReachAlong(const glm::mat3& axes, Vec3 halfSize, Vec3 axis) {
    // A vector times a matrix dots it with each column, so this measures the axis along each box
    // edge. A unit half size turned 45 degrees about Y reaches 0.707 + 0.707 = 1.41 along X.
    return glm::dot(glm::abs(axis * axes), halfSize);
}

/// Two boxes are apart exactly when their shadows are, on a face's normal or across two edges.
bool BoxesOverlap(const Volume& a, const Volume& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        constexpr float kSlack = 1e-5f;  // parallel edges cross to nearly nothing, which must not count as a gap
        return std::abs(glm::dot(b.center - a.center, axis)) >
               ReachAlong(axesA, a.halfSize, axis) + ReachAlong(axesB, b.halfSize, axis) + kSlack;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
    }
    // Walks all nine pairs of edges: i = 5 crosses axis 1 of a with axis 2 of b. The products need
    // no normalising, as distance and reach scale alike.
    for (int i = 0; i < 9; ++i) {
        if (separates(glm::cross(axesA[i / 3], axesB[i % 3]))) return false;
    }
    return true;
}

bool SphereOverlaps(const Volume& sphere, const Volume& other) {
    const float radius = sphere.halfSize.x;
    if (other.kind == Volume::Kind::Sphere)
        return glm::distance(sphere.center, other.center) <= radius + other.halfSize.x;
    const Vec3 local = glm::conjugate(other.rotation) * (sphere.center - other.center);
    // The clamp finds the box's nearest point. A centre inside the box clamps to itself, at
    // distance 0; touching counts as overlap.
    return SquaredDistance(local, glm::clamp(local, -other.halfSize, other.halfSize)) <= radius * radius;
}

std::optional<float> EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    // With a unit direction, from (0, 0, -5) along +Z at radius 2: nearest is 5, the squared half
    // chord 4, and the ray enters at 3.
    const float nearest = -glm::dot(origin, direction);
    const float squaredHalfChord = radius * radius - SquaredDistance(origin + direction * nearest, Vec3(0));
    if (squaredHalfChord < 0) return std::nullopt;
    return nearest - std::sqrt(squaredHalfChord);
}

}  // namespace

std::optional<float> EnterBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    float enter = -kInfinity;
    float leave = kInfinity;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, and dividing by 0 could give NaN.
        // It misses if it runs outside them, otherwise the other axes decide.
        if (direction[i] == 0) {
            if (std::abs(origin[i]) > halfSize[i]) return std::nullopt;
            continue;
        }
        // Takes the sign of the direction, so `face` is where the ray leaves and `-face` where it
        // enters, whichever way it runs.
        const float face = std::copysign(halfSize[i], direction[i]);
        enter = std::max(enter, (-face - origin[i]) / direction[i]);
        leave = std::min(leave, (face - origin[i]) / direction[i]);
    }
    // The ray is inside only while it is between all three pairs of faces. A negative `leave`
    // means that the box lies behind.
    return enter <= leave && leave >= 0 ? std::optional(enter) : std::nullopt;
}

Vec3 Volume::Reach() const {
    if (kind == Kind::Sphere) return halfSize;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

float Volume::Footprint() const {
    return 2 * (kind == Kind::Sphere ? halfSize.x : std::hypot(halfSize.x, halfSize.z));
}

Volume Volume::Grown(float margin) const {
    // A negative margin shrinks it, down to a point at most.
    return {kind, center, rotation, glm::max(halfSize + margin, 0.f)};
}

bool Volume::Overlaps(const Volume& other) const {
    if (kind == Kind::Sphere) return SphereOverlaps(*this, other);
    return other.kind == Kind::Sphere ? SphereOverlaps(other, *this) : BoxesOverlap(*this, other);
}

std::optional<float> Volume::Raycast(Vec3 origin, Vec3 direction) const {
    const Quat toLocal = glm::conjugate(rotation);
    const std::optional<float> distance = kind == Kind::Sphere
                                              ? EnterSphere(origin - center, direction, halfSize.x)
                                              : EnterBox(toLocal * (origin - center), toLocal * direction, halfSize);
    // An empty optional compares below any number, so a miss fails this test just as a negative
    // distance does.
    return distance >= 0.f ? distance : std::nullopt;
}

}  // namespace engine
