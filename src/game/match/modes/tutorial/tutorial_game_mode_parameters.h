#pragma once

#include <vector>

#include "game/ui/tutorial/tutorial_task_config.h"

namespace nebrix {

class BaseGameModeParameters;

/// What a tutorial mode adds to the design data of its story twin: its tasks.
class TutorialGameModeParameters {
public:
    virtual ~TutorialGameModeParameters() = default;

    /// The twin's part, which makes this mode's handler.
    virtual const BaseGameModeParameters& rules() const = 0;

    /// The tasks of a level of the staged tutorial. The main one comes first.
    std::vector<TutorialTaskConfig> taskConfig;
    /// The task of a level of the five-level track, and the coins that it pays.
    engine::Term taskTerm;
    int taskParameter = 0;
    int taskReward = 0;

protected:
    void DescribeTasks(engine::Fields& fields) {
        fields.Optional("taskConfig", taskConfig);
        fields.Required("taskTerm", taskTerm);
        fields.Optional("taskParameter", taskParameter).Range(0);
        fields.Required("taskReward", taskReward).Range(0);
    }
};

}  // namespace nebrix
