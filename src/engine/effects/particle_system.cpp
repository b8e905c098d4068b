/*
 * Emits particles over time, moves them and hands them out as sprites. Each late update first ages
 * and moves the particles that exist, then lets the emitter add new ones from bursts and a steady
 * rate. Particles are kept in the node's space, or in the world's when `leaveBehind` is set, and
 * making, moving and drawing them must agree on which. Submit draws them in the world, unless the
 * node belongs to a ParticleGraphic, which asks for the sprites itself.
 */
#include "engine/effects/particle_system.h"

#include "engine/base/time.h"
#include "engine/effects/particle_graphic.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 1000;

struct Launch {
    Vec3 position;
    Vec3 direction;
};

float Draw(Random& random, Spread spread) {
    return Lerp(spread.min, spread.max, random.Value());
}

Launch DrawLaunch(Random& random, const ParticleSettings& settings) {
    const float turn = random.Range(0.f, 2 * kPi);
    const Vec3 outwards(std::cos(turn), 0, std::sin(turn));
    switch (settings.emitter) {
        case EmitterShape::Cone: {
            // The root spreads the starts evenly over the disc: a draw of 0.25 gives 0.5, so a
            // quarter of them fall within half the radius, which is a quarter of the area. The
            // same factor tilts the direction, so particles at the rim fly at the full angle.
            const float offAxis = std::sqrt(random.Value());
            const float tilt = glm::radians(settings.angle) * offAxis;
            return {outwards * settings.radius * offAxis, kUp * std::cos(tilt) + outwards * std::sin(tilt)};
        }
        case EmitterShape::Sphere: {
            const Vec3 inside = random.InsideUnitSphere();
            return {inside * settings.radius, Normalized(inside)};
        }
        case EmitterShape::Ring: return {outwards * settings.radius, outwards};
        case EmitterShape::Circle: {
            const Vec3 upright(outwards.x, outwards.z, 0);
            return {upright * settings.radius, upright};
        }
        case EmitterShape::Box:
            return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box, kUp};
    }
    return {};
}

Color ColorAt(const std::vector<Color>& stops, float life) {
    if (stops.empty()) return {};
    // With three stops, a life of 0.75 gives place 1.5: halfway between the second and the third.
    // The upper index is capped for a life of exactly 1.
    const float place = life * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

float ScaleOf(const Node& node) {
    // Reads the X axis alone, so it stands for the whole scale only where the node is scaled
    // evenly.
    return glm::length(Vec3(node.worldMatrix()[0]));
}

std::array<QuadCorner, 4> FlatQuad(const ParticleSprite& sprite) {
    const Quat turn = AngleAxis(sprite.angle, kUp);
    const auto corner = [&](float u, float v) {
        const Vec3 offset = Vec3((u - 0.5f) * sprite.aspect, 0, v - 0.5f) * sprite.size;
        return QuadCorner{sprite.position + turn * offset, {u, v}, sprite.color};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    _settings.Describe(fields);
    fields.Operation("Play", this, &ParticleSystem::Play);
    fields.Operation("Stop", this, &ParticleSystem::Stop);
    fields.Operation("Clear", this, &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

bool ParticleSystem::IsAlive() const {
    return IsPlaying() || std::ranges::any_of(node().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying);
}

std::vector<ParticleSprite> ParticleSystem::Sprites() const {
    std::vector<ParticleSprite> sprites;
    sprites.reserve(_particles.size());
    // Particles left behind took on the node's scale and position when they were made; applying
    // them again would count them twice.
    const float scale = _settings.leaveBehind ? 1 : ScaleOf(node());
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float growth = _settings.sizeOverLife.keys().empty() ? 1 : _settings.sizeOverLife.Evaluate(life);
        // With flutter the aspect swings between 0.15 and 0.75 as the angle changes, so it takes
        // some spin to turn a particle over.
        sprites.push_back({
            .position = _settings.leaveBehind ? particle.position : node().ToWorld(particle.position),
            .size = particle.size * scale * std::max(growth, 0.f),
            .angle = particle.angle,
            .aspect = _settings.flutter ? 0.15f + 0.6f * std::abs(std::sin(glm::radians(particle.angle) * 1.7f)) : 1,
            .color = particle.color * ColorAt(_settings.colorOverLife, life),
        });
    }
    return sprites;
}

void ParticleSystem::Submit(DrawList& list) const {
    if (_onInterface) return;
    for (const ParticleSprite& sprite : Sprites()) {
        if (_settings.flat) {
            list.AddQuad(_material, FlatQuad(sprite));
        } else {
            list.AddSprite(_material, sprite.position, Vec2(sprite.aspect, 1) * sprite.size, sprite.angle,
                           sprite.color);
        }
    }
}

void ParticleSystem::OnCreate() {
    _random = Random(static_cast<uint64_t>(handle().id()));
    _material.blend = _settings.additive ? Blend::Additive : Blend::Alpha;
    _material.texture = _settings.texture;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    _onInterface = node().GetInParents<ParticleGraphic>() != nullptr;
    if (_settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // Begin ignores a system that is still emitting, so without this the next enabling would not
    // start over.
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = _settings.unscaledTime ? Time::realDelta() : Time::delta();
    if (seconds > 0) {
        // Moves before emitting, so that a new particle is first seen where it started, at age 0.
        Advance(seconds);
        if (_emitting) RunEmitter(seconds);
    }
    // While the time is still 0, a system waiting for Play must not count as done.
    if (_settings.destroyWhenDone && _time > 0 && !IsAlive()) node().Destroy();
}

void ParticleSystem::Begin() {
    if (_emitting || !IsLive()) return;
    _emitting = true;
    _time = 0;
    _owed = 0;
}

void ParticleSystem::Advance(float seconds) {
    if (_particles.empty()) return;
    // Turns the world's up into the node's space, so that gravity and rise stay vertical when the
    // node is rotated.
    const Vec3 up = _settings.leaveBehind ? kUp : glm::inverse(node().rotation()) * kUp;
    // Exponential decay does not depend on the frame rate: at drag 1, two steps of 0.5 seconds
    // keep 0.61 each, 0.37 together, just as one step of 1 second does.
    const float keptSpeed = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed - up * (particle.gravity * seconds);
        // Rise is added to the movement but not to the stored velocity, so drag never wears it
        // down.
        particle.position += (particle.velocity + up * particle.rise) * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    const float until = std::min(_time + seconds, _settings.duration);
    for (const ParticleSettings::Burst& burst : _settings.bursts) {
        // The start counts and the end does not, so a burst on the border of two frames fires
        // once.
        if (burst.time >= _time && burst.time < until) Emit(burst.count);
    }
    // The fraction is carried over: 25 a second in steps of 0.1 seconds owes 2.5, emits 2 and
    // keeps 0.5, then owes 3 and emits 3.
    _owed += _settings.rate * (until - _time);
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);

    _time = until;
    if (_time < _settings.duration) return;
    _emitting = _settings.loop;
    if (_emitting) _time = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && _particles.size() < kMostParticles; ++i) _particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    // All draws share one generator seeded with the handle's id, so adding or reordering draws
    // changes the particles that follow.
    const Launch launch = DrawLaunch(_random, _settings);
    const bool spins = _settings.spin.min != 0 || _settings.spin.max != 0;
    Particle particle{
        .position = launch.position,
        .velocity = launch.direction * Draw(_random, _settings.speed),
        .rise = Draw(_random, _settings.rise),
        .gravity = Draw(_random, _settings.gravity) * Physics::kGravity,
        .age = 0,
        .lifetime = Draw(_random, _settings.lifetime),
        .size = Draw(_random, _settings.size),
        .angle = spins ? _random.Range(0.f, 360.f) : 0,
        .spin = Draw(_random, _settings.spin),
        .color = _settings.colors.empty() ? Color() : _random.Pick(_settings.colors),
    };
    if (_settings.leaveBehind) {
        const float scale = ScaleOf(node());
        particle.position = node().ToWorld(particle.position);
        particle.velocity = node().rotation() * particle.velocity * scale;
        particle.rise *= scale;
        particle.gravity *= scale;
        particle.size *= scale;
    }
    return particle;
}

}  // namespace engine
