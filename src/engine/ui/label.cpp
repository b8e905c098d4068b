/*
 * Takes text from a term or from markup to placed glyphs in stages: the translated string, the
 * shaped text, and the fit to the rectangle. Shaped makes the cache, and Fitted adds the part that
 * depends on the rectangle's size, redoing it when that size changes. A change of text or font
 * size drops the whole cache and asks for a new layout. Preferred sizes need only the shaped
 * stage, so they do not depend on the current rectangle.
 */
#include "engine/ui/label.h"

#include "engine/base/log.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/theme.h"

namespace engine {

ENGINE_COMPONENT(Label);

namespace {

/// Of the font size, unless the label names a `minSize`.
constexpr float kSmallest = 0.5f;
// Each step takes off 4 percent: 40, 38.4, 36.9 and so on, down to the smallest size.
constexpr float kShrinkStep = 0.96f;
/// In ems: the empty part of the first and last line, which may stick out of the rectangle.
constexpr float kLeading = 0.2f;
/// In canvas units, against rounding when a rectangle was made to measure.
constexpr float kSlack = 0.5f;

Sprite InlineIcon(const std::string& name) {
    try {
        return Sprite::Named(name);
    } catch (const std::exception& error) {
        Log::Warning("inline icon left out: {}", error.what());
        // An empty sprite keeps the place in the list, since glyphs find their icons by index.
        return {};
    }
}

}  // namespace

struct Label::Cache {
    ShapedText shaped;
    std::vector<Sprite> icons{};

    // What follows holds for a rectangle of this size.
    std::optional<Vec2> room{};
    std::vector<PlacedGlyph> glyphs{};
    Vec2 extent{0};
    bool overflows = false;
};

// Cache is complete only in this file, so the members that create and destroy its owner are
// defined below it.
Label::Label() = default;
Label::~Label() = default;

void Label::Describe(Fields& fields) {
    fields.Optional("term", _term);
    fields.Optional("text", _text);
    fields.Optional("parameters", _parameters);
    fields.Optional("style", _styleName);
    fields.Optional("size", _size).Range(1);
    fields.Optional("minSize", _minSize).Range(1);
    fields.Optional("align", _alignment);
    fields.Optional("wrap", _wraps);
    Graphic::Describe(fields);
}

void Label::AfterLoad() {
    style();
}

void Label::OnCreate() {
    Graphic::OnCreate();
    Localization::onChanged().Connect(this, [this] {
        // Text that was set directly stays as it is when the language changes.
        if (!_overridden) Rewrite();
    });
}

const TextStyle& Label::style() const {
    // The style is held by address, so the theme's entry must stay in place while the label uses
    // it.
    if (!_style) _style = &Theme::Get().text(_styleName);
    return *_style;
}

Color Label::DefaultColor() const {
    return style().color;
}

const std::string& Label::text() const {
    // Translation waits until the text is first asked for. A term that is not found shows its own
    // name.
    if (!_translated && !_overridden && !_term.empty()) {
        _text = Localization::HasTerm(_term) ? Localization::Translate(_term, _parameters) : _term.name;
        _translated = true;
    }
    return _text;
}

void Label::SetText(std::string_view markup) {
    const bool changes = markup != text();
    // Set even when the text is the same, so that a later change of language leaves it alone.
    _overridden = true;
    if (!changes) return;
    _text = std::string(markup);
    Invalidate();
}

void Label::SetPlainText(std::string_view text) {
    SetText(EscapeMarkup(text));
}

void Label::SetTerm(std::string_view term) {
    _term.name = term;
    // Rewrite does nothing for an empty term, so the old text has to be cleared here.
    if (_term.empty()) SetText("");
    Rewrite();
}

void Label::SetParameter(std::string_view name, const FormatArgument& value) {
    _parameters[std::string(name)] = value.ToText();
    // This also hands text set with SetText back to the term, if there is one.
    Rewrite();
}

void Label::Rewrite() {
    if (_term.empty()) return;
    // Has to be a copy, because text() writes the new translation into `_text`.
    const std::string before = _text;
    _overridden = _translated = false;
    if (text() != before) Invalidate();
}

void Label::Invalidate() {
    _cache.reset();
    LayoutController::Invalidate(node());
}

float Label::fontSize() const {
    return _size.value_or(style().size);
}

void Label::SetFontSize(float size) {
    _size = std::max(size, 1.f);
    Invalidate();
}

Label::Cache& Label::Shaped() const {
    if (_cache) return *_cache;
    const Theme& theme = Theme::Get();
    _cache = std::make_unique<Cache>(
        ShapedText(ParseMarkup(text(), fontSize()), theme.font(style().font), theme.emojiFont(), style().lineHeight));
    for (const std::string& name : _cache->shaped.icons()) _cache->icons.push_back(InlineIcon(name));
    return *_cache;
}

Label::Cache& Label::Fitted() const {
    Cache& cache = Shaped();
    const Vec2 room = rect().size();
    // A new cache has no room yet, which equals no size, so the first call always does the
    // fitting.
    if (cache.room == room) return cache;

    const float width = _wraps ? room.x + kSlack : kInfinity;
    // The smallest size never exceeds the font size: with size 20 and `minSize` 30 it is 20, and
    // the loop measures once.
    const float smallest = std::min(fontSize(), _minSize.value_or(fontSize() * kSmallest));
    float size = fontSize();
    while (true) {
        cache.extent = cache.shaped.Measure(size, width);
        // At size 40 the leading is 8, so text 108 high still fits a rectangle 100 high.
        cache.overflows = cache.extent.x > room.x + kSlack || cache.extent.y - kLeading * size > room.y + kSlack;
        if (!cache.overflows || size <= smallest) break;
        // Lands exactly on the smallest size, which ends the loop: from 20 with a smallest of 19,
        // the steps are 19.2 and then 19.
        size = std::max(smallest, size * kShrinkStep);
    }
    // Text without width does not count as overflowing, however low the rectangle is.
    cache.overflows &= cache.extent.x > 0;
    cache.glyphs = cache.shaped.Place(size, width, _alignment.point.x);
    cache.room = room;
    return cache;
}

float Label::PreferredWidth() const {
    // Measured at the full font size, not at the one Fitted may have shrunk to.
    return Shaped().shaped.Measure(fontSize(), kInfinity).x;
}

float Label::PreferredHeight(float width) const {
    return Shaped().shaped.Measure(fontSize(), _wraps ? width + kSlack : kInfinity).y;
}

Rect Label::TextBounds() const {
    const Vec2 extent = Fitted().extent;
    // The same fraction of the text and of the rectangle meet: centred text 100 wide in a
    // rectangle 200 wide starts 50 from the left.
    const Vec2 min = rect().localRect().At(_alignment.point) - extent * _alignment.point;
    return {min, min + extent};
}

bool Label::Overflows() const {
    return Fitted().overflows;
}

bool Label::ShowsRawText() const {
    if (_term.empty() || _overridden) return false;
    TermParameters blanks = _parameters;
    // With the values blanked, a brace inside a parameter is not taken for a placeholder left in
    // the translation.
    for (auto& [name, value] : blanks) value.clear();
    return !Localization::HasTerm(_term) || Localization::Translate(_term, blanks).find('{') != std::string::npos;
}

void Label::Draw(Painter& painter) {
    const Cache& cache = Fitted();
    const TextStyle& look = style();
    // Glyph positions count from the top left corner of the text.
    const Vec2 origin = TextBounds().At({0, 1});
    const Color tint = color();
    // Edges fade with the label: an edge alpha of 0.5 under a tint alpha of 0.5 gives 0.25.
    const Color edge = look.edgeColor.WithAlpha(look.edgeColor.a * tint.a);

    // Every edge goes down before any face, so that none covers a neighbouring letter.
    const auto drawEdges = [&](float drop) {
        for (const PlacedGlyph& glyph : cache.glyphs) {
            if (glyph.font)
                painter.DrawGlyph(glyph, origin - Vec2(0, drop * glyph.size), look.outline * glyph.size, edge);
        }
    };
    // The shadow goes first, to lie under the outline. Y points up, so a positive drop moves it
    // down: 0.05 at size 40 is 2 units.
    if (look.shadow != 0) drawEdges(look.shadow);
    if (look.outline > 0) drawEdges(0);
    for (const PlacedGlyph& glyph : cache.glyphs) {
        if (glyph.font)
            painter.DrawGlyph(glyph, origin, 0, glyph.color ? glyph.color->WithAlpha(glyph.color->a * tint.a) : tint);
    }
    for (const PlacedGlyph& glyph : cache.glyphs) {
        if (glyph.font) continue;
        const Rect box = Rect::Around(origin + glyph.position, Vec2(glyph.size));
        // Icons take the label's alpha but not its hue.
        painter.DrawSprite(cache.icons[glyph.index], box, Color().WithAlpha(tint.a));
    }
}

}  // namespace engine
