/*
 * Collects a frame's fans of vertices and draws them in as few calls as overlaps let it find. Add
 * drops what lies outside its clip and BatchFor picks the batch; vertices go into one shared list,
 * and each batch keeps indices into it. Flush uploads both, draws the batches in order and clears
 * them together, since the indices count from the start of the vertices. The shaders are one
 * source compiled four ways, and a batch's Shading chooses among them.
 */
#include "engine/ui/draw/batcher.h"

#include <algorithm>

#include "engine/render/gl.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

// Maps 0 to uScreen onto the clip space of -1 to 1. A flat output comes from one vertex of a
// triangle, so a polygon's vertices must agree on those values, while the colour blends across it.
constexpr std::string_view kVertexShader = R"(
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aBox;
layout(location = 4) in vec4 aLook;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aLipColor;
layout(location = 7) in vec4 aOutlineColor;
out vec2 vLocal, vUv;
out vec4 vColor;
flat out vec4 vBox, vLook, vLipColor, vOutlineColor;

void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vLocal = aLocal;
    vUv = aUv;
    vBox = aBox;
    vLook = aLook;
    vColor = aColor;
    vLipColor = aLipColor;
    vOutlineColor = aOutlineColor;
}
)";

// `depth` is a signed distance: for a half size of 50 by 20 and a radius of 10, the centre gives
// 20, the point (50, 0) gives 0, and points outside are negative. Lip and gloss are the bands that
// lie in the shape but not in the shape moved up by the lip or down by the gloss. Grey light is
// capped at the alpha, as a premultiplied colour needs.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uTexture;
uniform vec4 uGreyed;
uniform vec3 uGreyWeights;
in vec2 vLocal, vUv;
in vec4 vColor;
flat in vec4 vBox, vLook, vLipColor, vOutlineColor;
out vec4 fragment;

// How far a point lies inside the rounded box.
float depth(vec2 point) {
    float radius = point.y > 0.0 ? vBox.z : vBox.w;
    vec2 corner = abs(point) - vBox.xy + radius;
    return radius - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
}

float cover(float pixels) { return clamp(pixels + 0.5, 0.0, 1.0); }

void main() {
#if defined(SHAPE)  // look: lip, gloss, outline, 1 / softness
    float inside = depth(vLocal);
    float edge = cover(inside);
    vec4 color = mix(vColor, vColor.aaaa, 0.35 * max(edge - cover(depth(vLocal + vec2(0.0, vLook.y))), 0.0));
    color = mix(color, vLipColor, max(edge - cover(depth(vLocal - vec2(0.0, vLook.x))), 0.0));
    color = mix(color, vOutlineColor, cover(vLook.z - inside) * min(vLook.z, 1.0));
    fragment = color * smoothstep(-0.7, 0.7, inside * vLook.w);
#elif defined(GLYPH)  // look: the field's value at the edge, pixels to a whole field
    fragment = vColor * cover((textureLod(uTexture, vUv, 0.0).r - vLook.x) * vLook.y);
#elif defined(PICTURE)  // look: greyed
    vec4 color = texture(uTexture, vUv, -0.5) * vColor;
    float light = min(dot(color.rgb, uGreyWeights), color.a);
    fragment = vec4(mix(color.rgb, light * uGreyed.rgb, vLook.x), color.a) * cover(depth(vLocal));
#else
    fragment = vColor;
#endif
}
)";

/// In pixels: areas nearer than this are noted as one.
constexpr float kNeighbourGap = 2;

gl::Program MakeProgram(std::string_view defines) {
    return {kVertexShader, kFragmentShader, defines};
}

void SetScissor(const Rect& scissor, Vec2 scale) {
    if (scissor.IsEmpty()) return glDisable(GL_SCISSOR_TEST);
    // Rounds the edges, not the size, so that two clips that share an edge meet on one pixel. At a
    // scale of 2, an edge at 10.3 becomes 21.
    const Size min(scissor.min * scale + 0.5f);
    const Size max(scissor.max * scale + 0.5f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

struct Batcher::Device {
    Device() {
        constexpr size_t kStride = sizeof(BatchVertex);
        layout.Bind();
        vertices.Bind();
        indices.Bind();
        // The numbers must match the locations in the vertex shader. The layout and the vertex
        // buffer have to be bound by now, as the attributes are recorded from them.
        gl::SetAttribute(0, 2, GL_FLOAT, kStride, offsetof(BatchVertex, position));
        gl::SetAttribute(1, 2, GL_FLOAT, kStride, offsetof(BatchVertex, local));
        gl::SetAttribute(2, 2, GL_FLOAT, kStride, offsetof(BatchVertex, uv));
        gl::SetAttribute(3, 4, GL_FLOAT, kStride, offsetof(BatchVertex, box));
        gl::SetAttribute(4, 4, GL_FLOAT, kStride, offsetof(BatchVertex, look));
        gl::SetAttribute(5, 4, GL_UNSIGNED_BYTE, kStride, offsetof(BatchVertex, color));
        gl::SetAttribute(6, 4, GL_UNSIGNED_BYTE, kStride, offsetof(BatchVertex, lipColor));
        gl::SetAttribute(7, 4, GL_UNSIGNED_BYTE, kStride, offsetof(BatchVertex, outlineColor));
    }

    /// In the order of Shading.
    std::array<gl::Program, 4> programs{MakeProgram(""), MakeProgram("#define SHAPE\n"), MakeProgram("#define GLYPH\n"),
                                        MakeProgram("#define PICTURE\n")};
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

Batcher::Batcher() = default;
// Defined here, where Device is complete, as its unique_ptr needs.
Batcher::~Batcher() = default;

void Batcher::Add(BatchKey key, std::span<const BatchVertex> polygon, const Rect& clip) {
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const BatchVertex& vertex : polygon) bounds = bounds.Including(vertex.position);
    const Rect area = bounds.Intersection(clip);
    if (area.IsEmpty()) return;
    // A polygon that its clip doesn't cut keeps its scissor as it came, so different clips alone
    // don't split a batch.
    if (area != bounds) key.scissor = clip;

    Batch& batch = BatchFor(key, area);
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    // Four vertices from 8 on give the triangles 8, 9, 10 and 8, 10, 11.
    for (uint32_t i = 2; i < polygon.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});

    if (!batch.areas.empty() && batch.areas.back().Grown(kNeighbourGap).Overlaps(area) &&
        key.shading == Shading::Glyph) {
        // The joined area may cover gaps, which can cost a batch later but not change the picture.
        batch.areas.back() = batch.areas.back().Including(area.min).Including(area.max);
    } else {
        batch.areas.push_back(area);
    }
}

Batcher::Batch& Batcher::BatchFor(const BatchKey& key, const Rect& area) {
    Batch* earliest = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        // Tested before the overlap, since a polygon that joins a batch still draws after what the
        // batch holds. A shape over a letter can't go back past the letter's batch; one beside it
        // can join an older batch of shapes.
        if (batch->key == key) earliest = &*batch;
        const auto liesUnder = [&](const Rect& other) { return other.Overlaps(area); };
        if (std::any_of(batch->areas.rbegin(), batch->areas.rend(), liesUnder)) break;
    }
    // Appending can move the batches, so the reference lasts until the next call.
    return earliest ? *earliest : _batches.emplace_back(key);
}

int Batcher::Flush(Size screen, Size target) {
    if (_batches.empty()) return 0;
    if (!_device) _device = std::make_unique<Device>();

    std::vector<uint32_t> indices;
    for (const Batch& batch : _batches) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    _device->layout.Bind();
    _device->vertices.Upload(_vertices);
    _device->indices.Upload(indices);
    for (const gl::Program& program : _device->programs) {
        program.Use();
        program.Set("uScreen", Vec2(screen));
        program.Set("uGreyed", Theme::Get().greyed());
        program.Set("uGreyWeights", kGreyWeights);
    }

    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source isn't multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    size_t offset = 0;
    for (const Batch& batch : _batches) {
        _device->programs[static_cast<size_t>(batch.key.shading)].Use();
        if (batch.key.texture) batch.key.texture->Bind();
        SetScissor(batch.key.scissor, Vec2(target) / Vec2(screen));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       gl::BufferOffset(offset));
        offset += batch.indices.size() * sizeof(uint32_t);
    }
    gl::ResetState();

    _vertices.clear();
    return static_cast<int>(std::exchange(_batches, {}).size());
}

}  // namespace engine
