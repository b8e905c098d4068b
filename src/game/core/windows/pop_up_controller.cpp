/*
 * Keeps waiting popups sorted as they arrive, so the next one is simply the first.
 */
#include "game/core/windows/pop_up_controller.h"

#include <algorithm>

namespace nebrix {

void PopUpController::AddPopUpToTempStack(PopUpData popUp) {
    // Finds the first larger number: RateUs (4) goes between an earlier 4 and a 5.
    const auto place = std::ranges::upper_bound(_tempPopUps, popUp.priority, {}, &PopUpData::priority);
    _tempPopUps.insert(place, std::move(popUp));
}

std::optional<PopUpData> PopUpController::TryNextPopUp() {
    if (_tempPopUps.empty()) return std::nullopt;
    PopUpData head = std::move(_tempPopUps.front());
    _tempPopUps.erase(_tempPopUps.begin());
    return head;
}

}  // namespace nebrix
