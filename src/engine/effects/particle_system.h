#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/effects/particle_settings.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// One particle as it is drawn.
struct ParticleSprite {
    Vec3 position;
    float size;
    /// Degrees about the line of sight.
    float angle;
    /// Width over height, which swings while a particle flutters.
    float aspect;
    Color color;
};

/// Emits and moves particles. An effect is a tree of nodes with these, in data/effects/; see docs/effects.md.
/// Play, Stop, Clear and IsAlive take in the systems on the nodes below too.
class ParticleSystem final : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// This system is emitting or still has particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsAlive() const;
    /// Seconds of emission, or of one round of a loop.
    float duration() const { return _settings.duration; }

    /// Changes apply to this system alone, and to the particles that it emits from then on.
    ParticleSettings& settings() { return _settings; }
    const ParticleSettings& settings() const { return _settings; }

    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// In the world, which for a node of the interface is its canvas.
    std::vector<ParticleSprite> Sprites() const;
    void Submit(DrawList& list) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float rise;
        float gravity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        Color color;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    void Advance(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count);
    Particle NewParticle();

    ParticleSettings _settings;
    Material _material;
    std::vector<Particle> _particles;
    Random _random{0};
    float _time = 0;
    /// The fraction of a particle that the stream still owes.
    float _owed = 0;
    bool _emitting = false;
    bool _onInterface = false;
};

}  // namespace engine
