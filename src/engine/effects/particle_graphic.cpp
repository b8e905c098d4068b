/*
 * Draws the sprites of the particle systems found from the node downwards through the interface's
 * painter, after bringing each from world space into the node's own space.
 */
#include "engine/effects/particle_graphic.h"

#include "engine/effects/particle_system.h"
#include "engine/ui/draw/painter.h"

namespace engine {
namespace {

void DrawSquare(Painter& painter, Vec2 half, Color color) {
    // The two triangles share the diagonal from -half to half; `across` and its negative are the
    // other two corners.
    const Vec2 across(half.x, -half.y);
    painter.DrawTriangle({-half, across, half}, {color, color, color});
    painter.DrawTriangle({half, -across, -half}, {color, color, color});
}

}  // namespace

ENGINE_COMPONENT(ParticleGraphic);

void ParticleGraphic::Draw(Painter& painter) {
    const Mat4 toLocal = glm::inverse(node().worldMatrix());
    const float scale = glm::length(Vec3(toLocal[0]));
    // A node scaled to zero has no inverse, so the length is not finite and nothing can be placed.
    if (!std::isfinite(scale)) return;

    for (const ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) {
        const TexturePtr& texture = system->settings().texture;
        for (const ParticleSprite& particle : system->Sprites()) {
            Painter placed = painter.At(Vec2(toLocal * Vec4(particle.position, 1)), particle.angle);
            const Vec2 half = Vec2(particle.aspect, 1) * (particle.size * scale / 2);
            if (texture) {
                placed.DrawSprite(Sprite(texture), {-half, half}, particle.color * color());
            } else {
                DrawSquare(placed, half, particle.color * color());
            }
        }
    }
}

}  // namespace engine
