/*
 * Turns a number and its change into marked-up text and puts it on a row of the UI. ShowAll
 * spreads an ability's lines over a fixed set of rows. The text for the number label is made by
 * FormatNumbers, whether it comes through ShowAll or straight through SetNumbers.
 */
#include "game/skins/ui/skin_stat.h"

#include "engine/base/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nebrix {
namespace {

// Ties go to the even neighbour: 0.125 becomes 12.5, then 12, then 0.12.
float ToHundredths(float value) {
    return static_cast<float>(engine::RoundHalfEven(value * 100)) / 100;
}

}  // namespace

ENGINE_COMPONENT(SkinStat);

std::string SkinStat::FormatNumbers(float value, float delta, bool withPlus, bool isMax) {
    std::string text = engine::ToText(ToHundredths(value));
    if (ToHundredths(delta) == 0) return text;
    // With isMax, delta is printed as the top value itself and not as a difference.
    return engine::Format("{0} (<color=#93f500>{1}{2}{3}</color>)", text, isMax ? "max " : "", withPlus ? "+" : "",
                          ToHundredths(delta));
}

void SkinStat::ShowAll(std::span<const engine::Ref<SkinStat>> rows, std::span<const SkinStatViewParameters> lines,
                       std::span<const SkinStatViewParameters> next) {
    // With 3 rows and 2 lines the third row is hidden; lines beyond the last row are dropped.
    for (size_t index = 0; index < rows.size(); ++index) {
        SkinStat& row = *rows[index];
        row.node().SetActive(index < lines.size());
        if (index >= lines.size()) continue;
        const SkinStatViewParameters& line = lines[index];
        row._icon->SetSprite(line.icon);
        row._name->SetTerm(line.term.name);
        // A line without a partner in next gets a delta of 0, which prints no bracket.
        row.SetNumbers(line.value, index < next.size() ? next[index].value - line.value : 0, true);
    }
}

void SkinStat::Describe(engine::Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("number", _number);
    fields.Required("name", _name);
}

void SkinStat::SetNumbers(float value, float delta, bool withPlus, bool isMax) {
    _number->SetText(FormatNumbers(value, delta, withPlus, isMax));
}

}  // namespace nebrix
