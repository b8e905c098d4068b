#pragma once

#include <vector>

#include "game/match/modes/base_game_mode_parameters.h"
#include "game/ui/tutorial/tutorial_task_config.h"

namespace nebrix {

/// The design data of a tutorial mode.
class TutorialGameModeParameters : public BaseGameModeParameters {
public:
    // TODO: tutorial modes
    /// The main task comes first.
    std::vector<TutorialTaskConfig> taskConfig;
};

}  // namespace nebrix
