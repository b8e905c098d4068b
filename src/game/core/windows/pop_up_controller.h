#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace nebrix {

/// The most urgent first.
enum class PopUpPriority {
    Tutorial = 0,
    VipDaily = 1,
    VipButOffer = 3,
    RateUs = 4,
    Event = 5,
    Daily = 6,
    SpecialOfferINap = 7,
    SpecialOfferNoAds = 8,
};

struct PopUpData {
    PopUpPriority priority;
    std::function<void()> openAction;
    /// Runs right after `openAction`.
    std::function<void()> onOpened{};
};

/// Collects the windows that want to greet the player while a menu scene starts. The scene's PopUpViewActivator opens
/// the most urgent one, and drops the others when the scene ends. Lives in the ContextHUB.
class PopUpController {
public:
    /// Goes behind the entries of equal priority.
    void AddPopUpToTempStack(PopUpData popUp);
    std::optional<PopUpData> TryNextPopUp();
    void ClearTempPopUps() { _tempPopUps.clear(); }

private:
    std::vector<PopUpData> _tempPopUps;
};

}  // namespace nebrix
