/*
 * Formats and parses numbers by working on their characters. To format, a text is walked from left
 * to right and each placeholder is replaced by the argument it names; that argument writes its
 * shortest decimal form first, and a pattern then rounds and pads those digits. To parse, the text
 * is trimmed, read with from_chars, and refused unless all of it is one finite number. No state is
 * kept between calls.
 */
#include "engine/base/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// The fewest digits that read back as the same number, never with an exponent.
template <class Number>
std::string Shortest(Number number) {
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(number);
    } else {
        // Written without an exponent, the largest double has 309 digits and the smallest take
        // about 325 characters, so 400 is enough.
        char digits[400];
        // Adding 0 turns -0.0 into 0.0, so zero has no minus. A float stays a float, so 0.1f gives
        // "0.1".
        return {digits, std::to_chars(digits, std::end(digits), number + 0, std::chars_format::fixed).ptr};
    }
}

// Adds one to a number held as digits. Each 9 becomes 0 and carries to the left: "199" turns into
// "200", and "99" grows to "100".
void IncrementDigits(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// Works on the decimal text, so that 0.15 shows as "0.2", as a reader expects, although its float lies below it.
std::string ApplyPattern(std::string_view number, std::string_view pattern) {
    const size_t patternPoint = std::min(pattern.find('.'), pattern.size());
    // Without a point, patternPoint is the pattern's size; the min keeps substr from throwing on a
    // start past the end.
    const std::string_view decimalsPattern = pattern.substr(std::min(patternPoint + 1, pattern.size()));
    const size_t minWhole = std::ranges::count(pattern.substr(0, patternPoint), '0');
    const size_t minDecimals = std::ranges::count(decimalsPattern, '0');
    const size_t maxDecimals = decimalsPattern.size();

    const bool negative = number.starts_with('-');
    if (negative) number.remove_prefix(1);
    const size_t point = std::min(number.find('.'), number.size());
    std::string fraction(number.substr(std::min(point + 1, number.size())));
    // Pads or cuts to one digit more than the pattern shows. That extra digit alone decides the
    // rounding, and as the sign is already off, halves round away from zero.
    fraction.resize(maxDecimals + 1, '0');

    std::string digits = std::string(number.substr(0, point)) + fraction.substr(0, maxDecimals);
    // 9.96 in "0.0" leaves the digits "99" and a 6 beyond them, so they become "100".
    if (fraction.back() >= '5') IncrementDigits(digits);

    // Split from the end, since a carry may have added a digit in front: "100" gives "10" and "0".
    std::string whole = digits.substr(0, digits.size() - maxDecimals);
    std::string decimals = digits.substr(whole.size());
    if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');
    while (decimals.size() > minDecimals && decimals.back() == '0') decimals.pop_back();

    // -0.04 in "0.0" rounds to the digits "00" and shows as "0.0", with no minus.
    const bool showsSign = negative && digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}", showsSign ? "-" : "", whole, decimals.empty() ? "" : ".", decimals);
}

/// `inside` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = inside.find(':');
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    return arguments.begin()[*index].ToText(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus here, so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Text left over, as in "12px", is an error. from_chars also reads "inf" and "nan", hence the
    // last test.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string FormatArgument::ToText(std::string_view pattern) const {
    return std::visit(
        [pattern]<class Value>(const Value& value) {
            if constexpr (std::is_arithmetic_v<Value>) {
                const std::string text = Shortest(value);
                // Infinity and NaN have no digits to round, so they skip the pattern.
                return pattern.empty() || !std::isfinite(value) ? text : ApplyPattern(text, pattern);
            } else {
                return value;
            }
        },
        _value);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        const size_t close = format.starts_with('{') ? format.find('}') : std::string_view::npos;
        // Tested before the placeholder, so "{{0}}" gives "{0}" and not the argument.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
        } else if (const auto filled = close == std::string_view::npos
                                           ? std::nullopt
                                           : FillPlaceholder(format.substr(1, close - 1), arguments)) {
            // Goes straight to the result and is not scanned again, so braces inside an argument
            // stay as they are.
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // When all is blank the min removes everything, and below npos + 1 wraps to 0, which leaves an
    // empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool EqualsInAnyCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace engine
