/*
 * Loads the theme from data once and answers lookups by name. A text style names its font by key,
 * and the Font itself comes from a second table, built from the font files after the data has
 * loaded. References handed out point into the single Theme and last as long as it does.
 */
#include "engine/ui/theme.h"

#include <fmt/format.h>

#include "engine/data/data_files.h"
#include "engine/text/font.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

// Icons and the fonts of text styles are otherwise resolved only when asked for. Resolving each
// one here brings a bad name to light at its place in the data.
const DataCheck kThemeCheck("theme", [](const std::string& path) {
    const DataNode file = DataFiles::Read(path);
    for (const auto& [name, icon] : file.At("icons").entries()) LoadValue<Sprite>(icon);
    for (const auto& [name, style] : file.At("text").entries()) {
        CheckAt(style, [&font = Theme::Get().text(name).font] { Theme::Get().font(font); });
    }
});

// Returns a reference into the table, so the table must outlive its use. `kind` serves only the
// message.
template <class Value>
const Value& Named(const OrderedMap<std::string, Value>& table, std::string_view name, std::string_view kind) {
    if (const Value* value = table.Find(name)) return *value;
    throw std::invalid_argument(fmt::format("the theme has no {} '{}'", kind, name));
}

}  // namespace

void ShapeStyle::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("bottom", bottom);
    fields.Optional("radius", radius).Range(0);
    fields.Optional("bottomRadius", bottomRadius);
    fields.Optional("lip", lip).Range(0);
    fields.Optional("lipColor", lipColor);
    fields.Optional("gloss", gloss).Range(0);
    fields.Optional("outline", outline).Range(0);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("shadow", shadow).Range(0);
    fields.Optional("shadowColor", shadowColor);
    fields.Optional("layers", layers);
    fields.Optional("size", size).Range(1);
    fields.Optional("offset", offset);
    fields.Optional("angle", angle);
}

void TextStyle::Describe(Fields& fields) {
    fields.Required("font", font);
    fields.Required("size", size).Range(1);
    fields.Optional("color", color);
    fields.Optional("outline", outline).Range(0, Font::kFieldReach);
    fields.Optional("shadow", shadow);
    fields.Optional("lineHeight", lineHeight);
    fields.Optional("edgeColor", edgeColor);
}

Theme::Theme() {
    Codec<Theme>::Load(*this, DataFiles::Read("theme"), {});
    // Keyed by the names in `fonts`, the same ones that TextStyle::font uses.
    for (const auto& [name, file] : _fontFiles) _fonts[name] = std::make_shared<Font>(file);
}

const Theme& Theme::Get() {
    // Built on the first call. If loading throws, the next call tries again.
    static const Theme theme;
    return theme;
}

void Theme::Describe(Fields& fields) {
    fields.Required("colors", _colors);
    fields.Required("greyed", _greyed);
    fields.Required("fonts", _fontFiles);
    fields.Required("shapes", _shapes);
    // Kept as raw nodes: loading a Sprite can call Theme::Get(), which must not be entered again
    // while the constructor runs.
    fields.Required("icons", _icons);
    fields.Required("text", _texts);
}

std::shared_ptr<const ShapeStyle> Theme::FindShape(std::string_view name) const {
    // The theme lasts for the process, so the pointer need own nothing.
    return {std::shared_ptr<void>(), _shapes.Find(name)};
}

const TextStyle& Theme::text(std::string_view name) const {
    return Named(_texts, name, "text style");
}

const Font& Theme::font(std::string_view name) const {
    return *Named(_fonts, name, "font");
}

}  // namespace engine
