/*
 * Shows a star count as a filled bar and as text.
 */
#include "game/progression/locations_menu/location_card_stars_slider.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nebrix {

ENGINE_COMPONENT(LocationCardStarsSlider);

void LocationCardStarsSlider::Describe(engine::Fields& fields) {
    fields.Required("fill", _fill);
    fields.Required("starsCountText", _starsCountText);
}

void LocationCardStarsSlider::SetCount(int current, int max) {
    // The lower bound of 1 avoids dividing by zero: 0 of 0 gives an empty bar, while the text
    // still reads "0/0".
    _fill->SetFillAmount(static_cast<float>(current) / static_cast<float>(std::max(max, 1)));
    _starsCountText->SetText(fmt::format("{0}/{1}", current, max));
}

}  // namespace nebrix
