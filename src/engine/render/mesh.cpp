/*
 * Builds flat-shaded meshes and derives others from them. AddFace gives each face its own vertices
 * with one normal, and packs its tint share into their alpha. Append later resolves that share
 * against the paints it is given. The two methods that thin a mesh out copy its bounds unchanged,
 * so these may be larger than what is left.
 */
#include "engine/render/mesh.h"

#include <map>

namespace engine {
namespace {

constexpr int kUntinted = 128;
constexpr float kWholeTint = 127;

// No tint packs to 128, a whole first tint to 255 and a whole second one to 1. The clamp keeps the
// sum within a byte.
Pixel Pack(Color color, float tint) {
    return {glm::u8vec3(ToPixel(color)), kUntinted + RoundToInt(glm::clamp(tint, -1.f, 1.f) * kWholeTint)};
}

}  // namespace

void Mesh::AddFace(std::span<const Vec3> corners, const Paint& paint) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    const size_t firstIndex = _indices.size();
    Vec3 area(0);
    // Fans out from the first corner, which is right only for a convex polygon. Slivers are
    // skipped and do not affect the normal.
    for (uint32_t i = 2; i < corners.size(); ++i) {
        const Vec3 triangle = glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        if (glm::dot(triangle, triangle) < 1e-14f) continue;
        area += triangle;
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
    // Must come before the normalizing below, as a zero area has no direction.
    if (_indices.size() == firstIndex) return;
    const Vec3 normal = paint.glows ? Vec3(0) : glm::normalize(area);
    for (Vec3 corner : corners) {
        _vertices.push_back({corner, normal, Pack(paint.color, paint.tint)});
        _bounds.Include(corner);
    }
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, const std::array<Paint, 2>& tints) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex vertex : other._vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        // A zero normal marks a glowing face and cannot be normalized, so it passes through.
        if (vertex.normal != Vec3(0)) vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        if (vertex.color.a != kUntinted) {
            const Paint& tint = tints[vertex.color.a > kUntinted ? 0 : 1];
            const float share = static_cast<float>(std::abs(vertex.color.a - kUntinted)) / kWholeTint;
            const Vec3 own = Vec3(vertex.color) / 255.f;
            // A black paint with a tint of 1 or -1 keeps the colour and packs the same share
            // again, so the tint stays open for a later Append.
            vertex.color = Pack(Color{own.r, own.g, own.b} + tint.color * share, tint.tint * share);
            if (tint.glows) vertex.normal = Vec3(0);
        }
        _vertices.push_back(vertex);
        _bounds.Include(vertex.position);
    }
    // Mirroring reverses the winding; swapping two corners turns the faces outwards again.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (size_t i = 0; i < other._indices.size(); i += 3) {
        const uint32_t* corner = &other._indices[i];
        _indices.insert(_indices.end(),
                        {first + corner[0], first + corner[mirrored ? 2 : 1], first + corner[mirrored ? 1 : 2]});
    }
}

Mesh Mesh::WithoutUndersides() const {
    // Drops normals within about 37 degrees of straight down. Glowing faces stay, as their normal
    // is zero.
    constexpr float kSteepestSeen = -0.8f;
    Mesh kept;
    kept._bounds = _bounds;
    std::vector<uint32_t> newIndex;
    for (const Vertex& vertex : _vertices) {
        // A dropped vertex gets an entry too, to keep the numbering in step, but no kept triangle
        // reads it.
        newIndex.push_back(static_cast<uint32_t>(kept._vertices.size()));
        if (vertex.normal.y >= kSteepestSeen) kept._vertices.push_back(vertex);
    }
    // The corners of a face share its normal, so triangles go or stay whole.
    for (uint32_t index : _indices) {
        if (_vertices[index].normal.y >= kSteepestSeen) kept._indices.push_back(newIndex[index]);
    }
    return kept;
}

Mesh Mesh::Welded() const {
    Mesh welded;
    welded._bounds = _bounds;
    // Only exactly equal positions are joined. The first vertex met there lends its normal and
    // colour, so those of the other faces are lost.
    std::map<std::array<float, 3>, uint32_t> indexOf;
    for (uint32_t index : _indices) {
        const Vertex& vertex = _vertices[index];
        const auto [entry, isNew] = indexOf.try_emplace({vertex.position.x, vertex.position.y, vertex.position.z},
                                                        static_cast<uint32_t>(welded._vertices.size()));
        if (isNew) welded._vertices.push_back(vertex);
        welded._indices.push_back(entry->second);
    }
    return welded;
}

}  // namespace engine
