/*
 * Splits marked-up text into spans that each hold text in one look or a single icon. The reader
 * eats its input from the front, a whole tag or one byte at a time, and keeps the open colours and
 * sizes on two stacks whose tops style whatever is appended next. EscapeMarkup writes "<" as a tag
 * that the reader turns back, and StripMarkup parses and keeps only the spans' text.
 */
#include "engine/text/markup.h"

#include "engine/base/text_format.h"

namespace engine {
namespace {

class MarkupReader {
public:
    explicit MarkupReader(float baseSize) : _baseSize(baseSize) {}

    std::vector<TextSpan> Read(std::string_view markup) {
        while (!markup.empty()) {
            const size_t end = markup.front() == '<' ? markup.find('>') : markup.npos;
            // Obey already applies the tag while testing it. If it refuses, just the "<" is copied
            // and reading resumes behind it, so "<<br>" gives a "<" and then a line break.
            if (end != markup.npos && Obey(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
            } else {
                Append(markup.front());
                markup.remove_prefix(1);
            }
        }
        // This empties the reader, so one reader serves one text.
        return std::move(_spans);
    }

private:
    /// False when it is no tag.
    bool Obey(std::string_view tag) {
        // A value that cannot be parsed makes Push return false, and the tag then shows as plain
        // text.
        if (tag.starts_with("color=")) return Push(_colors, Color::FromHex(tag.substr(6)));
        if (tag.starts_with("size=")) return Push(_scales, ScaleOf(tag.substr(5)));
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_scales);
        if (tag.starts_with("icon=")) {
            _spans.push_back(EmptySpan());
            _spans.back().icon = tag.substr(5);
            return true;
        }
        if (tag != "br" && tag != "lt") return false;
        Append(tag == "br" ? '\n' : '<');
        return true;
    }

    // At a base size of 20, "30" and "150%" both give 1.5. Sizes do not multiply when nested, as
    // each is relative to the base size. Zero and negative sizes are refused.
    std::optional<float> ScaleOf(std::string_view size) const {
        const bool percent = size.ends_with('%');
        const std::optional<float> number = ParseFloat(size.substr(0, size.size() - percent));
        if (!number || *number <= 0) return std::nullopt;
        return *number / (percent ? 100 : _baseSize);
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open is still swallowed, so it does not show up in the text.
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    TextSpan EmptySpan() const {
        TextSpan span;
        if (!_colors.empty()) span.color = _colors.back();
        if (!_scales.empty()) span.scale = _scales.back();
        return span;
    }

    // Extends the last span while the look stays the same. An icon's span takes no text, so what
    // follows an icon starts a new one. Going by bytes keeps UTF-8 whole, since "<" and ">" do not
    // occur inside a longer character.
    void Append(char byte) {
        TextSpan next = EmptySpan();
        const TextSpan* last = _spans.empty() ? nullptr : &_spans.back();
        if (!last || !last->icon.empty() || last->color != next.color || last->scale != next.scale) {
            _spans.push_back(std::move(next));
        }
        _spans.back().text += byte;
    }

    float _baseSize;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    std::vector<TextSpan> _spans;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup, float baseSize) {
    return MarkupReader(baseSize).Read(markup);
}

std::string EscapeMarkup(std::string_view text) {
    std::string markup;
    for (const char byte : text) markup += byte == '<' ? std::string_view("<lt>") : std::string_view(&byte, 1);
    return markup;
}

std::string StripMarkup(std::string_view markup) {
    std::string text;
    // The base size affects only the scales, which are dropped here.
    for (const TextSpan& span : ParseMarkup(markup, 1)) text += span.text;
    return text;
}

}  // namespace engine
