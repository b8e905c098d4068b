/*
 * Turns nodes of design data into integers, enumerators, float vectors, rotations and colours for
 * the Codec templates. Data that does not fit ends in `data.Fail`, which throws with the node's
 * file and line. A colour that is not hex is looked up in the theme, itself a data file read
 * through DataFiles.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/text_format.h"
#include "engine/data/data_files.h"
#include "engine/data/fields.h"

namespace engine {
namespace {

std::optional<Color> ThemeColor(std::string_view name) {
    // Read would throw for a missing theme; this way its colours are merely unknown.
    if (!DataFiles::Exists("theme")) return std::nullopt;
    const DataNode* color = DataFiles::Read("theme").At("colors").Find(name);
    return color ? Color::FromHex(color->AsText()) : std::nullopt;
}

}  // namespace

long long detail::LoadInteger(const DataNode& data, long long min, unsigned long long max) {
    const long long number = data.AsInteger();
    // A plain `>` would turn a negative number unsigned: -1 against 127 would become
    // 18446744073709551615 and be refused.
    if (number < min || std::cmp_greater(number, max))
        data.Fail(fmt::format("{} is not within {} to {}", number, min, max));
    return number;
}

int detail::LoadEnum(const DataNode& data, const std::vector<EnumEntry>& entries) {
    const std::string& name = data.AsText();
    // The exact spelling goes first, so that names differing only in case stay apart.
    auto found = std::ranges::find(entries, name, &EnumEntry::name);
    if (found == entries.end()) {
        found =
            std::ranges::find_if(entries, [&](const EnumEntry& entry) { return EqualsInAnyCase(entry.name, name); });
    }
    if (found != entries.end()) return found->value;

    std::vector<std::string_view> names;
    std::ranges::transform(entries, std::back_inserter(names), &EnumEntry::name);
    data.Fail(fmt::format("unknown value '{}'; expected one of {}", name, fmt::join(names, ", ")));
}

void detail::LoadFloats(const DataNode& data, float* values, int count) {
    // One number skips the length check and fills each place: `2` for three floats gives 2, 2, 2.
    if (!data.IsScalar()) ExpectLength(data, count);
    for (int i = 0; i < count; ++i) values[i] = LoadValue<float>(data.IsScalar() ? data : data.items()[i]);
}

void detail::ExpectLength(const DataNode& data, size_t length) {
    if (data.items().size() != length)
        data.Fail(fmt::format("expected {} values, found {}", length, data.items().size()));
}

void Codec<Quat>::Load(Quat& value, const DataNode& data, const LoadContext&) {
    value = FromEuler(data.IsScalar() ? kUp * LoadValue<float>(data) : LoadValue<Vec3>(data));
}

void Codec<Color>::Load(Color& value, const DataNode& data, const LoadContext&) {
    const std::vector<std::string> pieces = Split(data.AsText(), '/');
    std::optional<Color> color = Color::FromHex(pieces[0]);
    if (!color) color = ThemeColor(pieces[0]);
    if (!color) data.Fail(fmt::format("'{}' is neither RRGGBB nor a colour of the theme", pieces[0]));

    // Without a slash the colour keeps its own alpha, so the AA of `RRGGBBAA` holds; with one, the
    // given number replaces it.
    const std::optional<float> alpha = pieces.size() == 1 ? color->a : ParseFloat(pieces[1]);
    if (pieces.size() > 2 || !alpha || *alpha < 0 || *alpha > 1) data.Fail("the alpha after '/' must be 0 to 1");
    value = color->WithAlpha(*alpha);
}

}  // namespace engine
