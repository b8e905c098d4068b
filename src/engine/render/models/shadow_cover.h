#pragma once

#include <bitset>

#include "engine/render/mesh.h"

namespace engine {

/// Rough pictures of the shadow that a model casts with the sun on each of its four quarters, for telling which
/// parts make a difference to it.
class ShadowCover {
public:
    static constexpr int kSuns = 4;
    static constexpr int kSide = 48;
    using Dots = std::bitset<kSuns * kSide * kSide>;

    explicit ShadowCover(const Bounds& model) : _model(model) {}

    Dots Of(const Mesh& part) const;

private:
    Vec2 Project(Vec3 point, int sun) const;

    Bounds _model;
};

}  // namespace engine
