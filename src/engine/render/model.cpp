#include "engine/render/model.h"

#include <fmt/format.h>

#include "engine/data/data_files.h"
#include "engine/render/models/model_builder.h"

namespace engine {
namespace {

const DataCheck kModelCheck("models", [](const std::string& path) {
    for (const std::string& name : ModelScope::ModelsIn(path.substr(path.find('/') + 1))) Model::Named(name);
});

}  // namespace

ModelPtr Model::Named(std::string_view name) {
    static const ModelScope shared;
    const std::optional<ModelScope::Source> source = shared.FindModel(name);
    if (!source) throw std::invalid_argument(fmt::format("there is no model '{}'", name));
    return BuildModel(*source).model;
}

ModelPtr Model::Merge(std::span<const Piece> pieces) {
    auto merged = std::make_shared<Model>();
    for (const Piece& piece : pieces) {
        if (!piece.model) continue;
        for (Mesh Model::*mesh : {&Model::mesh, &Model::simpleMesh, &Model::shadowMesh}) {
            ((*merged).*mesh)
                .Append((*piece.model).*mesh, piece.matrix, {Paint{piece.tints[0]}, Paint{piece.tints[1]}});
        }
    }
    return merged;
}

void Codec<ModelPtr>::Load(ModelPtr& model, const DataNode& data, const LoadContext&) {
    CheckAt(data, [&] { model = data.IsNull() ? nullptr : Model::Named(data.AsText()); });
}

}  // namespace engine
