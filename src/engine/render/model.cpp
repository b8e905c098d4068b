/*
 * Finds models by name in one shared scope and leaves building and caching to BuildModel.
 */
#include "engine/render/model.h"

#include <fmt/format.h>

#include "engine/data/data_files.h"
#include "engine/render/models/model_builder.h"

namespace engine {
namespace {

const DataCheck kModelCheck("models", [](const std::string& path) {
    // Building each model of the file brings out its faults. A path without a slash is passed on
    // whole, since npos + 1 is 0.
    for (const std::string& name : ModelScope::ModelsIn(path.substr(path.find('/') + 1))) Model::Named(name);
});

}  // namespace

ModelPtr Model::Named(std::string_view name) {
    static const ModelScope shared;
    const std::optional<ModelScope::Source> source = shared.FindModel(name);
    if (!source) throw std::invalid_argument(fmt::format("there is no model '{}'", name));
    return BuildModel(*source).model;
}

void Codec<ModelPtr>::Load(ModelPtr& model, const DataNode& data, const LoadContext&) {
    CheckAt(data, [&] { model = data.IsNull() ? nullptr : Model::Named(data.AsText()); });
}

}  // namespace engine
