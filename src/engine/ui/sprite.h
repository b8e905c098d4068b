#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/data/fields.h"

namespace engine {

struct ShapeStyle;

/// A picture that lives in a texture of its own, with premultiplied alpha and its first row at the bottom.
class Picture {
public:
    virtual ~Picture() = default;
    /// In pixels. Known without drawing.
    virtual Size size() const = 0;
    /// The OpenGL name. Asked for only in frames that are drawn, before the interface is; it may render.
    virtual unsigned Texture() = 0;
};

/// What an Image shows, and the type for any field that holds an icon. Cheap to copy. In data:
///     "🧲"                a colour emoji
///     green, coin         a name from the theme's `shapes` or `icons`
///     {shape: card, radius: 12}   a theme shape with changes
///     {model: props/car}  a model drawn to a texture
class Sprite {
public:
    /// Shows nothing.
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Picture> picture) : _picture(std::move(picture)) {}
    /// An emoji or a theme name. Throws when it is neither.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return _shape || _picture || !_emoji.empty(); }
    bool operator==(const Sprite&) const = default;

    /// At most one of these is set.
    const ShapeStyle* shape() const { return _shape.get(); }
    Picture* picture() const { return _picture.get(); }
    const std::string& emoji() const { return _emoji; }

    /// In canvas units.
    Vec2 nativeSize() const;
    /// Icons keep their proportions inside a rectangle; plain shapes fill it.
    bool IsIcon() const;

private:
    friend struct Codec<Sprite>;
    friend class Theme;

    std::shared_ptr<const ShapeStyle> _shape;
    std::shared_ptr<Picture> _picture;
    std::string _emoji;
};

template <>
struct Codec<Sprite> {
    static void Load(Sprite& sprite, const DataNode& data, const LoadContext&);
};

}  // namespace engine
