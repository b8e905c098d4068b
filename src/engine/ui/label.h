#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/text_format.h"
#include "engine/text/localization.h"
#include "engine/ui/element.h"
#include "engine/ui/layout/measurable.h"

namespace engine {

struct TextStyle;

/// Rich text (see text/markup.h) in its node's rectangle. It wraps, and shrinks until it fits.
class Label final : public Graphic, public IMeasurable {
public:
    Label();
    ~Label() override;
    void Describe(Fields& fields) override;

    /// The markup that shows now, translated and filled in.
    const std::string& text() const;
    /// Shows this until a term or a parameter is set again.
    void SetText(std::string_view markup);
    /// For what a player typed: tags are shown, not obeyed.
    void SetPlainText(std::string_view text);

    const std::string& term() const { return _term.name; }
    /// Rewrites the text at once, even for the same term, and again when the language changes. An unknown term shows
    /// as it is.
    void SetTerm(std::string_view term);
    /// Fills "{$}" for the name "$", in this term and those set later. The value is markup.
    void SetParameter(std::string_view name, const FormatArgument& value);

    /// In canvas units, before any shrinking.
    float fontSize() const;
    void SetFontSize(float size);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// Where the text lies in the node's own space.
    Rect TextBounds() const;
    /// Even at its smallest it does not fit.
    bool Overflows() const;
    /// It was given a term that does not exist, or one of whose placeholders has no value.
    bool ShowsRawText() const;

    void Draw(Painter& painter) override;

private:
    struct Cache;

    void AfterLoad() override;
    void OnCreate() override;
    Color DefaultColor() const override;

    const TextStyle& style() const;
    Cache& Shaped() const;
    Cache& Fitted() const;
    void Rewrite();
    void Invalidate();

    Term _term;
    TermParameters _parameters;
    mutable std::string _text;
    std::string _styleName = "body";
    std::optional<float> _size;
    std::optional<float> _minSize;
    Alignment _alignment;
    bool _wraps = true;
    /// SetText has put the term aside.
    bool _overridden = false;
    mutable bool _translated = false;
    mutable const TextStyle* _style = nullptr;
    mutable std::unique_ptr<Cache> _cache;
};

}  // namespace engine
