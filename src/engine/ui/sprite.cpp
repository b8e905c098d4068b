/*
 * Turns a name or a data node into a Sprite. Text goes through Sprite::Named, which loads a theme
 * icon by way of the codec, so an icon's text comes back through Named. Maps load as a changed
 * theme shape or as a texture.
 */
#include "engine/ui/sprite.h"

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

bool IsOneEmoji(std::string_view text) {
    const std::vector<ShapedGlyph> glyphs = Theme::Get().emojiFont().Shape(DecodeUtf8(text));
    // Glyph 0 is a font's missing glyph. The last glyph must still belong to character 0, so two
    // emoji side by side fail.
    return !glyphs.empty() && glyphs.front().index != 0 && glyphs.back().character == 0;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite;
    if (name.empty()) return sprite;
    if (static_cast<unsigned char>(name.front()) >= 0x80) {
        if (!IsOneEmoji(name)) throw std::invalid_argument(fmt::format("'{}' is not one emoji", name));
        sprite._emoji = name;
    } else if (const DataNode* icon = Theme::Get().FindIcon(name)) {
        sprite = LoadValue<Sprite>(*icon);
    } else {
        // Icons win over shapes and shapes over textures when names clash.
        sprite._shape = Theme::Get().FindShape(name);
        if (!sprite._shape) sprite._texture = Texture::Named(name);
    }
    return sprite;
}

bool Sprite::IsIcon() const {
    // An empty sprite counts as an icon too.
    return !_shape || !_shape->layers.empty();
}

void Codec<Sprite>::Load(Sprite& sprite, const DataNode& data, const LoadContext& context) {
    sprite = {};
    if (data.IsNull()) return;
    if (!data.IsMap()) return CheckAt(data, [&] { sprite = Sprite::Named(data.AsText()); });

    const DataNode* baseName = data.Find("shape");
    if (!baseName) return Codec<TexturePtr>::Load(sprite._texture, data, context);

    const auto base = Theme::Get().FindShape(baseName->AsText());
    if (!base) baseName->Fail(fmt::format("the theme has no shape '{}'", baseName->AsText()));
    // Changes go into a copy, so the theme's own shape keeps its values.
    auto changed = std::make_shared<ShapeStyle>(*base);
    Fields fields;
    changed->Describe(fields);
    fields.Load(data, context, "shape");
    sprite._shape = std::move(changed);
}

}  // namespace engine
