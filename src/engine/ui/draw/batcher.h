#pragma once

#include <array>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine {

namespace gl {
class Texture;
}

/// How light each channel makes the greyed look, which is a little paler than the colour.
inline constexpr Vec3 kGreyWeights(0.38f, 0.68f, 0.14f);

enum class Shading { Flat, Shape, Glyph, Picture };

/// What must be equal for two polygons to be drawn in one call.
struct BatchKey {
    Shading shading = Shading::Flat;
    const gl::Texture* texture = nullptr;
    /// Empty for none.
    Rect scissor{};

    bool operator==(const BatchKey&) const = default;
};

/// Lengths are in pixels and colours premultiplied. batcher.cpp's shaders say what each shading reads.
struct BatchVertex {
    Vec2 position{0};
    /// From the middle of the box, and in the texture.
    Vec2 local{0};
    Vec2 uv{0};
    /// Half the box's size, and the radii of its top and bottom corners.
    Vec4 box{0};
    Vec4 look{0};
    glm::u8vec4 color{0};
    glm::u8vec4 lipColor{0};
    glm::u8vec4 outlineColor{0};
};

/// Gathers a frame's polygons into few draw calls. A polygon joins an earlier call when nothing that was added since
/// lies under it, so the picture is the same as if each were drawn in turn.
class Batcher {
public:
    Batcher();
    ~Batcher();

    /// A fan around its first vertex.
    void Add(BatchKey key, std::span<const BatchVertex> polygon, const Rect& clip);
    /// Draws and forgets all that was added onto a target of `target` pixels, which may be finer than the
    /// screen's. Returns the number of draw calls.
    int Flush(Size screen, Size target);

private:
    struct Batch {
        BatchKey key;
        std::vector<uint32_t> indices{};
        /// Where it draws. Neighbours that are added in a row, like a label's letters, share one.
        std::vector<Rect> areas{};
    };
    struct Device;

    Batch& BatchFor(const BatchKey& key, const Rect& area);

    std::vector<BatchVertex> _vertices;
    std::vector<Batch> _batches;
    std::unique_ptr<Device> _device;
};

}  // namespace engine
