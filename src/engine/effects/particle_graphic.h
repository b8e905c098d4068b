#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Draws the particle systems on its node and below over the interface, in its place among its siblings, instead
/// of in the world. Their lengths are then canvas units.
class ParticleGraphic final : public Graphic {
public:
    void Draw(Painter& painter) override;
};

}  // namespace engine
