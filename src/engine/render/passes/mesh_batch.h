#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// Meshes for one pass, drawn with one call for each run that shares a mesh and a material.
class MeshBatch {
public:
    struct Item {
        const Mesh* mesh;
        const ModelDraw* draw;
        /// How far under the ground it has turned wholly dark.
        float darkDepth = 1;

        const Material& material() const { return draw->material ? *draw->material : *Material::standard(); }
    };

    void Add(const Item& item) { _items.push_back(item); }
    bool empty() const { return _items.empty(); }

    /// Brings like items together, for passes in which their order does not matter.
    void Group();
    /// `use` sets up the program, ahead of each run of a material.
    void Draw(DrawStats& stats, const std::function<void(const Material&)>& use) const;

private:
    std::vector<Item> _items;
};

}  // namespace engine
