/*
 * Reads model files along with what they import, and looks up models and colours by name in them.
 * The constructor fills `_files` once, and the order there decides which file wins when two define
 * the same name. Colors and Unshaded call each other: the first splits a word into choices and
 * shades them, the second resolves a bare name, which may be a palette entry that holds another
 * such word.
 */
#include "engine/render/models/model_scope.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/data_files.h"
#include "engine/data/fields.h"
#include "engine/render/script/expression.h"

namespace engine {
namespace {

const std::string kFolder = "models/";
constexpr int kDeepestAlias = 8;

bool IsModelKey(std::string_view key) {
    return key != "import" && key != "palette";
}

/// "*.8" darkens, and "+.3" goes that share of the way to white.
Paint Shaded(Paint paint, std::string_view shading) {
    if (shading.empty()) return paint;
    const std::optional<float> amount = EvaluateExpression(shading.substr(1));
    if (!amount) throw std::invalid_argument(fmt::format("'{}' is not a shade", shading));
    // With `+.3` a channel of .2 becomes .2 * .7 + .3 = .44, and with `*.8` it becomes .16. The
    // tint shrinks by the same factor, so `A+.3` keeps a tint of .7.
    const float kept = shading[0] == '*' ? *amount : 1 - *amount;
    const Color added = Color() * (shading[0] == '*' ? 0 : *amount);
    return {(paint.color * kept + added).WithAlpha(1), paint.tint * kept};
}

}  // namespace

ModelScope::ModelScope(const std::vector<std::string>& files) {
    static const std::vector<std::string> shared = DataFiles::List(kFolder + "shared");
    for (const std::string& file : files) Include(file);
    for (const std::string& path : shared) Include(path.substr(kFolder.size()));
}

void ModelScope::Include(const std::string& file) {
    if (std::ranges::find(_files, file, &File::name) != _files.end()) return;
    const DataNode data = DataFiles::Read(kFolder + file);
    // The file is listed before its imports are followed, so files that import each other end at
    // the check above instead of recursing for ever. The loop below walks the local `data`, since
    // the recursion can move the elements of `_files`.
    _files.push_back({file, data});
    if (const DataNode* imports = data.Find("import")) {
        for (const DataNode& import : imports->items()) {
            if (!DataFiles::Exists(kFolder + import.AsText())) import.Fail("there is no such model file");
            Include(import.AsText());
        }
    }
}

std::optional<ModelScope::Source> ModelScope::FindModel(std::string_view name) const {
    const auto findIn = [](const File& file, std::string_view key) -> std::optional<Source> {
        const DataNode* script = IsModelKey(key) ? file.data.Find(key) : nullptr;
        if (!script) return std::nullopt;
        return Source{file.name, fmt::format("{}/{}", file.name, key), *script};
    };
    // The last slash splits the name, so `town/shop` asks for `shop` in `town`. That file is read
    // even when this scope does not include it.
    if (const size_t slash = name.rfind('/'); slash != name.npos) {
        const std::string file(name.substr(0, slash));
        if (!DataFiles::Exists(kFolder + file)) return std::nullopt;
        return findIn({file, DataFiles::Read(kFolder + file)}, name.substr(slash + 1));
    }
    for (const File& file : _files) {
        if (auto source = findIn(file, name)) return source;
    }
    return std::nullopt;
}

std::vector<Swatch> ModelScope::Colors(std::string_view word, int depth) const {
    std::vector<Swatch> swatches;
    for (const std::string& choice : SplitWords(word, ",|")) {
        // `wood+.3` splits into `wood` and `+.3`. Without a shade the cap makes the second part
        // empty, where substr(npos) would throw.
        const size_t shading = std::min(choice.find_first_of("*+"), choice.size());
        for (Swatch& swatch : Unshaded(choice.substr(0, shading), depth)) {
            swatches.push_back({std::move(swatch.name), Shaded(swatch.paint, choice.substr(shading))});
        }
    }
    if (swatches.empty()) throw std::invalid_argument(fmt::format("'{}' is not a colour", word));
    return swatches;
}

Arguments ModelScope::Portable(Arguments arguments) const {
    for (auto& [name, value] : arguments) {
        // A value stays as it is when its first name is in no palette, as with a number, or when
        // it also names a model.
        if (!FindColor(value.substr(0, value.find_first_of(",|*+"))) || FindModel(value)) continue;
        const std::vector<Swatch> swatches = Colors(value);
        // A tint has no hex spelling, so a list with even one tinted colour, such as `red,A`, is
        // left whole.
        if (std::ranges::any_of(swatches, [](const Swatch& it) { return it.paint.tint != 0; })) continue;
        value.clear();
        for (const Swatch& swatch : swatches) value += (value.empty() ? "" : ",") + swatch.paint.color.ToHex();
    }
    return arguments;
}

const DataNode* ModelScope::FindColor(std::string_view name) const {
    for (const File& file : _files) {
        const DataNode* palette = file.data.Find("palette");
        if (const DataNode* entry = palette ? palette->Find(name) : nullptr) return entry;
    }
    return nullptr;
}

std::vector<Swatch> ModelScope::Unshaded(const std::string& name, int depth) const {
    if (name == "A" || name == "B") return {{name, {{0, 0, 0}, name == "A" ? 1.f : -1.f}}};
    if (const DataNode* entry = FindColor(name)) {
        // The depth counts the palette entries followed so far: an entry that names itself is
        // resolved at depths 0 to 8 and fails at 9.
        if (depth > kDeepestAlias) entry->Fail("the colour is made of itself");
        std::vector<Swatch> swatches = Colors(entry->AsText(), depth + 1);
        // A single colour takes the name it was asked for by, while the colours of a list keep
        // their own.
        if (swatches.size() == 1) swatches[0].name = name;
        return swatches;
    }
    if (const std::optional<Color> color = Color::FromHex(name)) return {{name, {*color}}};
    throw std::invalid_argument(fmt::format("'{}' is not a colour", name));
}

std::vector<std::string> ModelScope::ModelsIn(const std::string& file) {
    std::vector<std::string> names;
    const DataNode data = DataFiles::Read(kFolder + file);
    for (const auto& [key, script] : data.entries()) {
        if (IsModelKey(key)) names.push_back(fmt::format("{}/{}", file, key));
    }
    return names;
}

}  // namespace engine
