#include "game/core/effects/materials_pool.h"

namespace nebrix {

const engine::MaterialPtr& MaterialsPool::GetMaterial(const engine::MaterialPtr& material) {
    // Indexing adds a null entry for a new key, which the next line fills. The source must not be
    // null, and its texture is taken only this once.
    engine::MaterialPtr& copy = _materials[material];
    if (!copy) copy = CreateMaterial(*material);
    return copy;
}

std::vector<engine::MaterialPtr> MaterialsPool::GetMaterials(const std::vector<engine::MaterialPtr>& materials) {
    std::vector<engine::MaterialPtr> copies;
    copies.reserve(materials.size());
    for (const engine::MaterialPtr& material : materials) copies.push_back(GetMaterial(material));
    return copies;
}

engine::MaterialPtr MaterialsPool::CreateMaterial(const engine::Material& material) const {
    auto copy = std::make_shared<engine::Material>(_inactiveMaterial);
    copy->texture = material.texture;
    return copy;
}

}  // namespace nebrix
