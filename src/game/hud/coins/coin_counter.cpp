/*
 * Reads and writes a number kept as label text, and splits a count into icons. Both directions go
 * through the FilteredTextLabel where the node has one, so callers handle the prefixed text even
 * if the player sees a bare number.
 */
#include "game/hud/coins/coin_counter.h"

#include "engine/ui/label.h"
#include "game/core/controls/filtered_text_label.h"

namespace nebrix {
namespace {

constexpr std::string_view kPrefix = "x ";
constexpr int kMostIcons = 30;

}  // namespace

int CoinCounter::Read(const engine::Label& label) {
    const auto* filtered = label.node().Get<FilteredTextLabel>();
    const std::string text = filtered ? filtered->text() : std::string(label.text());
    // Both "x 12" and "12" give 12, and text that is not a number gives 0.
    return engine::ParseInt(std::string_view(text).substr(text.starts_with(kPrefix) ? kPrefix.size() : 0)).value_or(0);
}

void CoinCounter::Write(engine::Label& label, int count) {
    std::string text = std::string(kPrefix) + engine::ToText(std::max(count, 0));
    if (auto* filtered = label.node().Get<FilteredTextLabel>()) return filtered->SetText(std::move(text));
    label.SetText(text);
}

CoinCounter::Flight CoinCounter::PlanFlight(int count) {
    // A count of 29 gives 29 icons of 1, and 60 gives 20 icons of 3. The division rounds up, so
    // the icons together may stand for slightly more than the count. A count of 0 gives no icons.
    const int step = count / kMostIcons + 1;
    return {(count + step - 1) / step, step};
}

/// Lets a counter show the bare number while code reads and writes it with its prefix.
class AdditionalZintGFControl final : public engine::Component {
    void OnCreate() override {
        FilteredTextLabel& label = node().Require<FilteredTextLabel>();
        label.onTextGet.emplace_back([](std::string& text) { text.insert(0, kPrefix); });
        // Cuts by length without looking, so text set here must begin with the prefix, as the text
        // from Write does.
        label.onTextSet.emplace_back([](std::string& text) { text.erase(0, kPrefix.size()); });
    }
};

ENGINE_COMPONENT(AdditionalZintGFControl);

}  // namespace nebrix
