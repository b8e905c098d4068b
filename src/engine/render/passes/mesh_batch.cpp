/*
 * Turns a batch's items into instanced draw calls. Group() puts items of one mesh side by side;
 * Draw() writes an Instance for each item into one shared buffer and issues a call for each run of
 * neighbours that DrawTogether accepts. Only neighbours join, so an ungrouped batch keeps its
 * order at the price of more calls. A mesh's own buffers are uploaded when it is first bound and
 * stay with the mesh.
 */
#include "engine/render/passes/mesh_batch.h"

#include <algorithm>

#include "engine/render/gl.h"

namespace engine {

struct Mesh::Buffers {
    gl::VertexArray array;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

namespace {

/// What the model shaders read for each instance, as consecutive attributes.
struct Instance {
    static constexpr int kFirstLocation = 3;
    static constexpr int kAttributes = 6;

    glm::mat3x4 rows;
    Color tintAndDarkDepth;
    Color secondTint;
    Color multiply;
};
static_assert(sizeof(Instance) == Instance::kAttributes * sizeof(Vec4));

// The array is bound before the index upload because it records the element buffer. Later calls
// just bind, so vertices changed after the first one are not uploaded here.
void BindMesh(const Mesh& mesh) {
    if (mesh.buffers()) return mesh.buffers()->array.Bind();
    const auto& buffers = mesh.buffers() = std::make_shared<Mesh::Buffers>();
    buffers->array.Bind();
    buffers->indices.Upload(mesh.indices(), GL_STATIC_DRAW);
    buffers->vertices.Upload(mesh.vertices(), GL_STATIC_DRAW);
    using Vertex = Mesh::Vertex;
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

bool IsMirrored(const MeshBatch::Item& item) {
    return glm::determinant(glm::mat3(item.draw->matrix)) < 0;
}

// Winding has to match too, since glFrontFace holds for a whole call.
bool DrawTogether(const MeshBatch::Item& a, const MeshBatch::Item& b) {
    return a.mesh == b.mesh && a.draw->material == b.draw->material && IsMirrored(a) == IsMirrored(b);
}

Instance InstanceOf(const MeshBatch::Item& item) {
    const ModelDraw& draw = *item.draw;
    // The cut to mat3x4 keeps the top three rows of the matrix. The first tint's alpha carries the
    // dark depth, by which the shader divides, so it must not be zero.
    return {glm::mat3x4(glm::transpose(draw.matrix)), draw.tints[0].WithAlpha(item.darkDepth), draw.tints[1],
            draw.color * item.material().color};
}

}  // namespace

void MeshBatch::Group() {
    // By first appearance, not by address: where two faces coincide, the same one must win in every run.
    std::unordered_map<const Mesh*, std::vector<Item>> groups;
    std::vector<const Mesh*> order;
    for (const Item& item : _items) {
        std::vector<Item>& group = groups[item.mesh];
        if (group.empty()) order.push_back(item.mesh);
        group.push_back(item);
    }
    _items.clear();
    for (const Mesh* mesh : order) _items.insert(_items.end(), groups[mesh].begin(), groups[mesh].end());
}

void MeshBatch::Draw(DrawStats& stats, const std::function<void(const Material&)>& use) const {
    if (_items.empty()) return;
    static const gl::Buffer buffer;
    std::vector<Instance> instances(_items.size());
    std::ranges::transform(_items, instances.begin(), InstanceOf);
    buffer.Upload(instances);

    for (size_t first = 0, end = 0; first < _items.size(); first = end) {
        const Item& item = _items[first];
        while (end < _items.size() && DrawTogether(item, _items[end])) ++end;
        if (first == 0 || item.draw->material != _items[first - 1].draw->material) use(item.material());
        BindMesh(*item.mesh);
        // BindMesh may leave the vertex buffer bound, and attribute pointers take whichever buffer
        // is bound. They are set anew for each run: one that starts at item 3 reads from byte 3 *
        // 96 = 288.
        buffer.Bind();
        for (int i = 0; i < Instance::kAttributes; ++i) {
            gl::SetAttribute(Instance::kFirstLocation + i, 4, GL_FLOAT, sizeof(Instance),
                             first * sizeof(Instance) + i * sizeof(Vec4), 1);
        }
        const int count = static_cast<int>(end - first);
        glFrontFace(IsMirrored(item) ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, item.mesh->triangleCount() * 3, GL_UNSIGNED_INT, nullptr, count);
        stats.drawCalls += 1;
        stats.triangles += item.mesh->triangleCount() * count;
    }
}

}  // namespace engine
