/*
 * Provides textures that are painted on first use. A Texture starts as a size and a painter;
 * Resolve creates the graphics texture, runs the painter once and lets it go. The painter either
 * uploads a bitmap, such as a rasterised shape, or renders a Picture. Named keeps what it makes in
 * a table for the rest of the program, so that one name gives one shared texture.
 */
#include "engine/render/texture.h"

#include <map>

#include "engine/render/gl.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr int kShapePixels = 64;

/// How much of a point, within -1 to 1 each way, a shape covers.
using Shape = float (*)(Vec2);

/// From a distance to the outline that is positive inside.
float Edge(float inside) {
    // The shape's 2 units span 64 pixels, so 1/32 is one pixel. Coverage rises from 0 on the
    // outline to 1 one pixel inside, which smooths the edge.
    return Clamp01(inside * kShapePixels / 2);
}

float Star(Vec2 point) {
    constexpr float kSector = 2 * kPi / 5;
    constexpr float kEdgeAngle = 1.15f;
    // Folds the angle, measured from straight up, to the distance from the nearest of five tips,
    // so that one straight edge describes the whole star. The edge meets a radius of 0.97 at a tip
    // and about 0.46 midway between two.
    const float fromTip = std::abs(Repeat(std::atan2(point.x, point.y) + kSector / 2, kSector) - kSector / 2);
    return Edge(0.97f * std::cos(kEdgeAngle) - glm::length(point) * std::cos(fromTip - kEdgeAngle));
}

Shape FindShape(std::string_view name) {
    static const std::map<std::string_view, Shape> shapes{
        {"disc", [](Vec2 p) { return Edge(0.97f - glm::length(p)); }},
        {"glow", [](Vec2 p) { return glm::smoothstep(0.f, 1.f, 0.97f - glm::length(p)); }},
        {"ring", [](Vec2 p) { return Edge(0.09f - std::abs(glm::length(p) - 0.88f)); }},
        {"spark", [](Vec2 p) { return Edge(0.98f - std::sqrt(std::abs(p.x)) - std::sqrt(std::abs(p.y)) + 0.15f); }},
        {"star", Star},
    };
    const auto found = shapes.find(name);
    return found == shapes.end() ? nullptr : found->second;
}

Bitmap Rasterise(Shape shape) {
    Bitmap bitmap{Size(kShapePixels)};
    for (int y = 0; y < kShapePixels; ++y) {
        for (int x = 0; x < kShapePixels; ++x) {
            // The half samples each pixel at its centre, so x runs from -0.984 to 0.984. Scaling
            // the whole colour, alpha included, keeps it premultiplied.
            bitmap.at(x, y) = ToPixel(Color() * shape((Vec2(x, y) + 0.5f) * (2.f / kShapePixels) - 1.f));
        }
    }
    return bitmap;
}

}  // namespace

Texture::Texture(Size size, Painter painter) : _size(size), _painter(std::move(painter)) {}

// Defined here because the header only declares gl::Texture, and the unique_ptr needs the full
// type to delete it.
Texture::~Texture() = default;

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    // Read first, because the bitmap is moved into the painter below.
    const Size size = bitmap.size;
    return std::make_shared<Texture>(size, [bitmap = std::move(bitmap)](const gl::Texture& texture) {
        texture.Update({0, 0}, bitmap.size, bitmap.pixels.data());
    });
}

TexturePtr Texture::Named(std::string_view name) {
    static std::map<std::string, TexturePtr, std::less<>> textures;
    if (const auto found = textures.find(name); found != textures.end()) return found->second;
    const Shape shape = FindShape(name);
    TexturePtr texture = shape ? FromBitmap(Rasterise(shape)) : Picture{.model = Model::Named(name)}.ToTexture();
    // Stored only once it has been made, so a name that throws leaves no empty entry behind.
    return textures[std::string(name)] = texture;
}

const gl::Texture& Texture::Resolve() {
    if (_texture) return *_texture;
    _texture = std::make_unique<gl::Texture>(_size, GL_RGBA8, Bitmap(_size).pixels.data());
    if (_painter) {
        GLint framebuffer = 0;
        GLint viewport[4] = {};
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        // Taking the painter out of the member frees what it captured, such as a bitmap's pixels,
        // as soon as it has run.
        std::exchange(_painter, {})(*_texture);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    return *_texture;
}

void Codec<TexturePtr>::Load(TexturePtr& texture, const DataNode& data, const LoadContext& context) {
    if (data.IsNull()) {
        texture = nullptr;
    } else if (data.IsScalar()) {
        CheckAt(data, [&] { texture = Texture::Named(data.AsText()); });
    } else {
        // Unlike a name, a picture written out in data gets a new texture at each load.
        texture = LoadValue<Picture>(data, context).ToTexture();
    }
}

}  // namespace engine
