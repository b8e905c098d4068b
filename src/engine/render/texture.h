#pragma once

#include <functional>
#include <memory>

#include "engine/data/fields.h"
#include "engine/render/bitmap.h"

namespace engine {

namespace gl {
class Texture;
}

/// A picture on the graphics card, with premultiplied alpha and (0, 0) at its bottom left. Making one costs
/// nothing: it is painted when it is first drawn.
///
/// In data, a soft white shape (`disc`, `glow`, `ring`, `spark`, `star`), a model's name, or a Picture:
///     icon: {model: town/car, tint: red, turn: 30}
class Texture {
public:
    using Painter = std::function<void(const gl::Texture&)>;

    /// Without a painter it starts transparent.
    explicit Texture(Size size, Painter painter = {});
    ~Texture();
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// A shape or a model's picture, shared by all who ask. Throws when the name is neither.
    static std::shared_ptr<Texture> Named(std::string_view name);

    Size size() const { return _size; }
    /// For the engine's drawing code. The first call paints, which keeps the bound framebuffer and the viewport
    /// but resets all other OpenGL state: ask before setting up a pass.
    const gl::Texture& Resolve();

private:
    Size _size;
    Painter _painter;
    std::unique_ptr<gl::Texture> _texture;
};

using TexturePtr = std::shared_ptr<Texture>;

template <>
struct Codec<TexturePtr> {
    static void Load(TexturePtr& texture, const DataNode& data, const LoadContext& context);
};

}  // namespace engine
