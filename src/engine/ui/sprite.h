#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/data/fields.h"

namespace engine {

class Texture;
struct ShapeStyle;

/// What an Image shows, and the type for any field that holds an icon. Cheap to copy. In data:
///     "🧲"                a colour emoji
///     green, coin         a name from the theme's `shapes` or `icons`
///     {shape: card, radius: 12}   a theme shape with changes
///     town/car, {model: town/car, turn: 30}   any Texture
class Sprite {
public:
    /// Shows nothing.
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}
    /// An emoji, a theme name or a texture's name. Throws when it is none of these.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return _shape || _texture || !_emoji.empty(); }
    bool operator==(const Sprite&) const = default;

    /// At most one of these is set.
    const ShapeStyle* shape() const { return _shape.get(); }
    Texture* texture() const { return _texture.get(); }
    const std::string& emoji() const { return _emoji; }

    /// Icons keep their proportions inside a rectangle; plain shapes fill it.
    bool IsIcon() const;

private:
    friend struct Codec<Sprite>;

    std::shared_ptr<const ShapeStyle> _shape;
    std::shared_ptr<Texture> _texture;
    std::string _emoji;
};

template <>
struct Codec<Sprite> {
    static void Load(Sprite& sprite, const DataNode& data, const LoadContext&);
};

}  // namespace engine
