#include "engine/base/enum.h"

#include <cctype>

namespace engine::detail {

// The spelling ends "... = <Ease::Linear, Ease::InSine, (Ease)2, ...>]": a name for each enumerator and a cast for
// each other value, in ascending order from 0.
std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling) {
    constexpr std::string_view kWordLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    spelling.remove_suffix(spelling.size() - spelling.find_last_of(kWordLetters) - 1);
    spelling.remove_prefix(spelling.find(" = "));

    std::vector<EnumEntry> entries;
    for (int value = 0; !spelling.empty(); ++value) {
        const std::string_view item = spelling.substr(0, spelling.find(','));
        const std::string_view word = item.substr(item.find_last_not_of(kWordLetters) + 1);
        if (!word.empty() && !std::isdigit(word.front())) entries.push_back({value, word});
        spelling.remove_prefix(std::min(spelling.size(), item.size() + 1));
    }
    return entries;
}

}  // namespace engine::detail
