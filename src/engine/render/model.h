#pragma once

#include <memory>
#include <string>

#include "engine/data/fields.h"
#include "engine/render/mesh.h"

namespace engine {

struct Model;
using ModelPtr = std::shared_ptr<const Model>;

/// A shape to draw, as written in data/models/ (see docs/models.md). It stands on y = 0 and faces +Z.
struct Model {
    std::string name;
    Mesh mesh;
    /// Stands in for `mesh` when the model is tiny on screen.
    Mesh simpleMesh;
    Mesh shadowMesh;
    /// What an instance has unless it chooses its own.
    Tints tints;

    const Bounds& bounds() const { return mesh.bounds(); }

    /// "town/shop" is `shop` in data/models/town.yaml; a bare name is looked for in data/models/shared/.
    /// Built on first use and kept. Throws when there is no such model. Main thread only.
    static ModelPtr Named(std::string_view name);
};

template <>
struct Codec<ModelPtr> {
    static void Load(ModelPtr& model, const DataNode& data, const LoadContext&);
};

}  // namespace engine
