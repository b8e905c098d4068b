#pragma once

#include <map>

#include "engine/render/material.h"

namespace nebrix {

/// See-through stand-ins for materials, each made once.
class MaterialsPool {
public:
    explicit MaterialsPool(engine::Material inactiveMaterial) : _inactiveMaterial(std::move(inactiveMaterial)) {}

    /// A copy of the inactive material with this one's texture.
    const engine::MaterialPtr& GetMaterial(const engine::MaterialPtr& material);
    std::vector<engine::MaterialPtr> GetMaterials(const std::vector<engine::MaterialPtr>& materials);

private:
    engine::MaterialPtr CreateMaterial(const engine::Material& material) const;

    engine::Material _inactiveMaterial;
    std::map<engine::MaterialPtr, engine::MaterialPtr> _materials;
};

}  // namespace nebrix
