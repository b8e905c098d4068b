/*
 * Runs text through a list of filters on its way to and from the Label; a filter must not change
 * the list it is in while it runs, as that would invalidate the loop.
 */
#include "game/core/controls/filtered_text_label.h"

#include "engine/ui/label.h"

namespace nebrix {

ENGINE_COMPONENT(FilteredTextLabel);

std::string FilteredTextLabel::text() const {
    std::string text = node().Require<engine::Label>().text();
    for (const OnTextChanged& filter : onTextGet) filter(text);
    return text;
}

void FilteredTextLabel::SetText(std::string text) {
    for (const OnTextChanged& filter : onTextSet) filter(text);
    node().Require<engine::Label>().SetText(text);
}

}  // namespace nebrix
