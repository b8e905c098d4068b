#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/data/fields.h"
#include "engine/render/texture.h"
#include "engine/tween/ease.h"

namespace engine {

/// Bounds between which each particle draws its own value. In data `[min, max]`, or one number for both.
struct Spread {
    float min = 0;
    float max = 0;
};

template <>
struct Codec<Spread> {
    static void Load(Spread& spread, const DataNode& data, const LoadContext&);
};

/// Where particles start and which way they fly. A cone opens along the node's Y; a ring flies outwards in its
/// XZ plane, a circle in its XY plane (the plane of the interface), and a box's particles along Y.
enum class EmitterShape { Cone, Sphere, Ring, Circle, Box };

/// What a ParticleSystem emits. Lengths are in the node's own units, so an effect grows with its node.
struct ParticleSettings {
    struct Burst {
        int count = 0;
        float time = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);

    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    /// Removes the node once nothing on it or below it is alive.
    bool destroyWhenDone = false;
    /// Particles stay where they were emitted when the node moves on.
    bool leaveBehind = false;

    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;

    EmitterShape emitter = EmitterShape::Cone;
    /// Degrees from a cone's axis to its side.
    float angle = 25;
    float radius = 0;
    Vec3 box{1};

    Spread lifetime{1, 1};
    Spread speed{5, 5};
    /// In multiples of 9.81 units a second squared.
    Spread gravity;
    /// A steady upward speed on top of the particle's own.
    Spread rise;
    /// The share of its speed that a particle loses, per second.
    float drag = 0;

    /// Without one, a particle is a plain square.
    TexturePtr texture;
    /// Adds its light to what lies behind it. Not over the interface.
    bool additive = false;
    /// Lies on the ground instead of facing the camera.
    bool flat = false;
    /// Turns over like a scrap of paper.
    bool flutter = false;
    Spread size{1, 1};
    /// Degrees a second.
    Spread spin;
    /// Each particle takes one of these.
    std::vector<Color> colors;
    /// Multiply the size and the colour over a life from 0 to 1. The colours are evenly spaced.
    Curve sizeOverLife;
    std::vector<Color> colorOverLife;
};

}  // namespace engine
