#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"

namespace engine {

/// The two colours that each instance of a model may choose.
using Tints = std::array<Color, 2>;

/// The colour of a face: its own, plus a share of one of the instance's tints.
struct Paint {
    Color color;
    /// Above 0 a share of the first tint, below 0 of the second; at most 1 either way.
    float tint = 0;
    /// Takes no light or shade.
    bool glows = false;
};

/// Flat-shaded triangles. It must not change once it has been drawn.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        /// Zero on a face that glows.
        Vec3 normal;
        /// The alpha holds Paint::tint, as 128 + 127 × tint.
        Pixel color;
    };
    /// The renderer's copy on the graphics card.
    struct Buffers;

    /// A convex polygon whose corners run clockwise as seen from outside. One without area is left out.
    void AddFace(std::span<const Vec3> corners, const Paint& paint);
    /// Adds a moved copy of `other`, whose tinted faces take these paints.
    void Append(const Mesh& other, const Mat4& matrix, const std::array<Paint, 2>& tints);
    /// Without the faces that look straight down, which neither a high camera nor the sun sees.
    Mesh WithoutUndersides() const;
    /// The same triangles on shared corners, good only for an outline.
    Mesh Welded() const;

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    int triangleCount() const { return static_cast<int>(_indices.size() / 3); }
    const Bounds& bounds() const { return _bounds; }
    std::shared_ptr<Buffers>& buffers() const { return _buffers; }

private:
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    Bounds _bounds;
    mutable std::shared_ptr<Buffers> _buffers;
};

}  // namespace engine
