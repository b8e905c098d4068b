#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// How a surface meets what lies behind it. A blended model shows only its nearest surface, like frosted glass.
enum class Blend { Opaque, Alpha, Additive };

/// How a model, line or sprite is painted. Copies of a template share their materials: copy one before changing it.
/// In data: `material: {color: white/0.35, blend: alpha}`.
struct Material {
    /// Multiplies the surface's own colour.
    Color color;
    Blend blend = Blend::Opaque;
    /// Lines and sprites are never lit.
    bool lit = true;
    /// Blended surfaces only: drawn over everything, however far away.
    bool onTop = false;
    /// On a model it is laid from above, one repeat to a unit.
    TexturePtr texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    void Describe(Fields& fields);
    /// Opaque, lit and white: what a model has unless it is given another.
    static const std::shared_ptr<Material>& standard();
};

using MaterialPtr = std::shared_ptr<Material>;

template <>
struct Codec<MaterialPtr> {
    static void Load(MaterialPtr& material, const DataNode& data, const LoadContext& context);
};

}  // namespace engine
