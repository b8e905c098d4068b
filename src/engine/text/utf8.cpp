/*
 * Converts between UTF-8 and code points. Decoding replaces malformed input with U+FFFD and
 * carries on, while encoding takes its code points as they are. Both use the table of first code
 * points: one to refuse overlong forms, the other to choose a length.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first code point that needs 2, 3 and 4 bytes, by that length.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 has three, and the mask below leaves 0x2 of it.
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        // Only the lead byte is gone by now, so the next call starts at the byte that did not fit.
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kFirstOfLength[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        int trailing = 0;
        while (trailing < 3 && code >= kFirstOfLength[trailing + 2]) ++trailing;
        // For two trailing bytes the shift gives 0x3FE0, of which the cast keeps 0xE0.
        const unsigned lengthMark = trailing == 0 ? 0 : 0xFF80 >> trailing;
        encoded += static_cast<char>(lengthMark | code >> 6 * trailing);
        while (trailing-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
    }
    return encoded;
}

}  // namespace engine
