/*
 * Shows the cleared share of the location as text with one decimal and as a bar, both taken from a
 * single reading of LocalInformation::CalculatePercent.
 */
#include "game/match/modes/map_progress_bar.h"

#include "engine/base/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/state/local_information.h"

namespace nebrix {

ENGINE_COMPONENT(MapProgressBar);

void MapProgressBar::Describe(engine::Fields& fields) {
    fields.Required("slider", _slider);
    fields.Required("precentText", _precentText);
}

void MapProgressBar::SetScore() {
    const float percent = LocalInformation::CalculatePercent();
    _precentText->SetText(engine::Format("{0:0.0}%", percent));
    // The fill is a fraction: 45 percent becomes 0.45.
    _slider->SetFillAmount(percent / 100);
}

}  // namespace nebrix
