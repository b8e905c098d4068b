/*
 * Reads a layout and the layouts it imports, and answers questions about them as if they were one
 * file. The constructor reads everything, with an importing file ahead of its imports in _files;
 * the lookups afterwards depend on that order. Single settings come from the first file that has
 * them, while kinds and tints are gathered from all files and merged.
 */
#include "engine/render/layouts/layout_file.h"

#include <algorithm>

#include "engine/data/data_files.h"
#include "engine/render/script/script.h"

namespace engine {
namespace {

const std::string kFolder = "layouts/";
const Keywords kSettings{"import", "models", "template", "scenery", "seed", "kinds", "tints"};
const Keywords kNodeKeys{"use", "with", "tag", "layer", "active", "children"};

std::span<const DataNode> ListAt(const DataNode& file, std::string_view key) {
    const DataNode* list = file.Find(key);
    return list ? list->items() : std::span<const DataNode>();
}

DataNode Over(const DataNode& upper, const DataNode& lower) {
    return upper.IsNull() ? lower : lower.IsNull() ? upper : upper.LaidOver(lower);
}

/// Keys that are neither a component nor a node's own are the template's parameters.
DataNode WithParameters(const DataNode& data) {
    std::vector<DataNode::Entry> own;
    std::vector<DataNode::Entry> parameters;
    for (const DataNode::Entry& entry : data.entries()) {
        const bool isOwn = std::isupper(static_cast<unsigned char>(entry.key[0])) || kNodeKeys.contains(entry.key);
        (isOwn ? own : parameters).push_back(entry);
    }
    if (parameters.empty()) return data;
    // {Body, speed: 3} becomes {Body, with: {speed: 3}}, laid over a 'with' that is already there.
    return data.WithEntries({{"with", data.WithEntries(parameters)}}).LaidOver(data.WithEntries(own));
}

}  // namespace

LayoutFile::LayoutFile(const std::string& name) {
    Include(name);
    std::vector<std::string> modelFiles;
    for (const DataNode& file : _files) {
        for (const DataNode& models : ListAt(file, "models")) {
            if (!DataFiles::Exists("models/" + models.AsText())) models.Fail("there is no such model file");
            modelFiles.push_back(models.AsText());
        }
    }
    _models = ModelScope(modelFiles);
}

void LayoutFile::Include(const std::string& name) {
    if (std::ranges::find(_names, name) != _names.end()) return;
    const DataNode file = DataFiles::Read(kFolder + name);
    // Noted before the imports are followed, so layouts that import each other do not recurse
    // forever. If a imports b and c, and b imports d, the order is a, b, d, c.
    _names.push_back(name);
    _files.push_back(file);
    for (const DataNode& import : ListAt(file, "import")) {
        if (!DataFiles::Exists(kFolder + import.AsText())) import.Fail("there is no such layout");
        Include(import.AsText());
    }
}

uint64_t LayoutFile::seed() const {
    const DataNode* seed = Find("seed");
    return seed ? static_cast<uint64_t>(seed->AsInteger()) : 1;
}

const DataNode* LayoutFile::FindBlock(std::string_view name) const {
    return kSettings.contains(name) ? nullptr : Find(name);
}

DataNode LayoutFile::NodeData(const DataNode& kind, std::string_view tint, const DataNode& own, bool decor,
                              bool hasModel) const {
    DataNode data = Over(own, kind);
    // The data can make a node decor but cannot undo the line's own flag.
    if (const DataNode* flag = data.Find("decor")) decor = decor || flag->AsBool();
    if (data.IsNull()) data = _files.front().WithEntries({});
    data = data.Without("model").Without("decor");
    if (decor) {
        // Decor drops the data of its kind: it is its line's own data, or the scenery template, or
        // an empty node.
        if (!own.IsNull()) return own;
        const DataNode* scenery = hasModel ? Find("scenery") : nullptr;
        return scenery ? data.WithEntries({{"use", *scenery}}) : data.WithEntries({});
    }

    // Precedence falls from the line through kind and tint to the template. Parameters are sorted
    // out last, once all layers have added theirs.
    data = Over(data, Gather("tints", tint));
    if (const DataNode* base = Find("template")) data = data.LaidOver(base->WithEntries({{"use", *base}}));
    return WithParameters(data);
}

const DataNode* LayoutFile::Find(std::string_view key) const {
    for (const DataNode& file : _files) {
        if (const DataNode* found = file.Find(key)) return found;
    }
    return nullptr;
}

DataNode LayoutFile::Gather(std::string_view table, std::string_view name) const {
    DataNode gathered;
    // From the last file to the first, so that earlier files end up on top. One key may list
    // several names, and within a file later entries override earlier ones.
    for (auto file = _files.rbegin(); file != _files.rend(); ++file) {
        const DataNode* entries = file->Find(table);
        if (!entries) continue;
        for (const auto& [names, data] : entries->entries()) {
            if (std::ranges::count(SplitWords(names), name) > 0) gathered = Over(data, gathered);
        }
    }
    return gathered;
}

}  // namespace engine
