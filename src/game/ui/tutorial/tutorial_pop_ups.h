#pragma once

#include <functional>

#include "game/ui/tutorial/tutorial_data.h"

namespace nebrix {

/// The pop-ups that the tutorial has asked for, which go before all others on the next menu visit.
class TutorialPopUps {
public:
    /// The tutorial is running and its pop-up set holds this one.
    static bool IsWanted(TutorialObject popUp);
    /// Once it has opened, it leaves the set.
    static void Queue(TutorialObject popUp, std::function<void()> openAction);
};

}  // namespace nebrix
