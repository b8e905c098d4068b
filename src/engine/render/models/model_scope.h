#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/render/mesh.h"
#include "engine/render/script/script.h"

namespace engine {

/// A colour as a model or layout names it.
struct Swatch {
    /// Without any shading: "red" for `red*.8`.
    std::string name;
    Paint paint;
};

/// The model files in which a name is looked up: the given ones and their imports, then those of models/shared/.
/// A name that cannot be resolved throws a std::invalid_argument.
class ModelScope {
public:
    /// A model as it is written.
    struct Source {
        /// "town" and "town/shop".
        std::string file;
        std::string name;
        DataNode script;
    };

    /// Files are named from data/models/.
    explicit ModelScope(const std::vector<std::string>& files = {});

    /// A name with a slash says its own file.
    std::optional<Source> FindModel(std::string_view name) const;
    /// The colours of a word such as "red", "39405A", "A*.8", "wood+.3" or "red,white". A palette's entry may itself
    /// be such a list.
    std::vector<Swatch> Colors(std::string_view word, int depth = 0) const;
    /// With this scope's colours spelled out, for a model of a file that does not know them.
    Arguments Portable(Arguments arguments) const;

    /// The full names of a file's models, in their order.
    static std::vector<std::string> ModelsIn(const std::string& file);

private:
    struct File {
        std::string name;
        DataNode data;
    };

    void Include(const std::string& file);
    const DataNode* FindColor(std::string_view name) const;
    std::vector<Swatch> Unshaded(const std::string& name, int depth) const;

    std::vector<File> _files;
};

}  // namespace engine
