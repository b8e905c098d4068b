#pragma once

#include <string>
#include <vector>

#include "engine/render/models/model_scope.h"

namespace engine {

/// A file of data/layouts/ with those that it imports, over which it takes precedence.
class LayoutFile {
public:
    explicit LayoutFile(const std::string& name);

    const ModelScope& models() const { return _models; }
    uint64_t seed() const;
    /// Null when there is no such block.
    const DataNode* FindBlock(std::string_view name) const;
    /// All that `kinds` says of this name, as one map; null when it says nothing.
    DataNode Kind(std::string_view name) const { return Gather("kinds", name); }
    /// A node's data, from a kind, the name of its first tint and its line's own data. Decor with a model and no data
    /// of its own is made from the `scenery` template, if the file names one.
    DataNode NodeData(const DataNode& kind, std::string_view tint, const DataNode& own, bool decor,
                      bool hasModel) const;

private:
    void Include(const std::string& name);
    const DataNode* Find(std::string_view key) const;
    DataNode Gather(std::string_view table, std::string_view name) const;

    std::vector<std::string> _names;
    std::vector<DataNode> _files;
    ModelScope _models;
};

}  // namespace engine
