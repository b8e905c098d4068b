/*
 * Reads materials from data and keeps one default that all callers share.
 */
#include "engine/render/material.h"

namespace engine {

void Material::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("blend", blend);
    fields.Optional("lit", lit);
    fields.Optional("onTop", onTop);
    fields.Optional("texture", texture);
    fields.Optional("textureScale", textureScale);
    fields.Optional("textureOffset", textureOffset);
}

// The shared material can be changed through this pointer, which would show wherever it is used.
const MaterialPtr& Material::standard() {
    static const MaterialPtr material = std::make_shared<Material>();
    return material;
}

// Each load that is not null makes a material of its own.
void Codec<MaterialPtr>::Load(MaterialPtr& material, const DataNode& data, const LoadContext& context) {
    material = data.IsNull() ? nullptr : std::make_shared<Material>(LoadValue<Material>(data, context));
}

}  // namespace engine
