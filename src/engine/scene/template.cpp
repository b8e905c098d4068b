#include "engine/scene/template.h"

#include <map>

#include "engine/data/data_files.h"
#include "engine/scene/node_definition.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

void CheckTree(const std::string& path) {
    const DataNode file = DataFiles::Read(path);
    // A fragment is complete only inside the trees that use it, and is checked as part of them.
    if (const DataNode* fragment = file.Find("fragment"); fragment && fragment->AsBool()) return;
    TreeBuilder::Copy(Prototype::From(file.WithText(path))->root());
}

const DataCheck kTemplateCheck("templates", CheckTree);
const DataCheck kScreenCheck("screens", CheckTree);
const DataCheck kEffectCheck("effects", CheckTree);

}  // namespace

std::shared_ptr<Prototype> Prototype::Named(std::string_view path) {
    return From(DataNode().WithText(std::string(path)));
}

std::shared_ptr<Prototype> Prototype::From(const DataNode& data) {
    if (!data.IsScalar()) return std::make_shared<Prototype>(data);

    // Never destroyed: a prototype's components may hold on to any other part of the engine.
    using Prototypes = std::map<std::string, std::shared_ptr<Prototype>>;
    static auto& cache = *new DataCache<Prototypes>;
    Prototypes& byFile = cache.Get();
    std::shared_ptr<Prototype>& shared = byFile[NodeDefinition::LocateTemplate(data)];
    if (!shared) shared = std::make_shared<Prototype>(data);
    return shared;
}

Node& Prototype::root() {
    if (!_root) _root = TreeBuilder::Build(NodeDefinition::Expand(_data));
    return *_root;
}

}  // namespace engine
