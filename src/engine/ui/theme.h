#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/data/fields.h"

namespace engine {

class Font;

/// A rounded box that the shader draws, sharp at any size. Lengths are in canvas units.
struct ShapeStyle {
    Color color;
    /// For a gradient.
    std::optional<Color> bottom;
    /// Half the shorter side at most, so a large one makes a pill or a disc.
    float radius = 0;
    std::optional<float> bottomRadius;
    /// The darker edge below the face.
    float lip = 0;
    Color lipColor;
    /// The thickness of the light line along the top.
    float gloss = 0;
    float outline = 0;
    Color outlineColor;
    /// How far the shadow falls, and how soft it is.
    float shadow = 0;
    Color shadowColor;

    /// An icon is drawn at `size` from `layers`, each with a size, offset and angle of its own, and scaled as a whole.
    std::vector<ShapeStyle> layers;
    Vec2 size{100};
    Vec2 offset{0};
    float angle = 0;

    void Describe(Fields& fields);
};

struct TextStyle {
    std::string font;
    float size = 40;
    Color color;
    /// These three are in ems.
    float outline = 0;
    float shadow = 0;
    float lineHeight = 1.2f;
    /// Of the outline and the shadow.
    Color edgeColor;

    void Describe(Fields& fields);
};

/// The look of the interface: data/theme.yaml.
class Theme {
public:
    static const Theme& Get();
    void Describe(Fields& fields);

    /// Null when there is none of that name.
    std::shared_ptr<const ShapeStyle> FindShape(std::string_view name) const;
    const DataNode* FindIcon(std::string_view name) const { return _icons.Find(name); }
    /// These throw when there is none.
    const TextStyle& text(std::string_view name) const;
    const Font& font(std::string_view name) const;
    const Font& emojiFont() const { return font("emoji"); }
    /// What white turns into in the greyed look.
    Color greyed() const { return _greyed; }

private:
    Theme();

    DataNode _colors;
    Color _greyed;
    OrderedMap<std::string, std::string> _fontFiles;
    OrderedMap<std::string, std::shared_ptr<Font>> _fonts;
    OrderedMap<std::string, ShapeStyle> _shapes;
    OrderedMap<std::string, DataNode> _icons;
    OrderedMap<std::string, TextStyle> _texts;
};

}  // namespace engine
