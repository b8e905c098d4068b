#pragma once

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/data/fields.h"

namespace nebrix {

class TutorialController;

/// What a stage does as it begins or ends. It changes the controller's sets and switches, never a screen.
class TutorialStageAction : public engine::Record {
public:
    void Describe(engine::Fields&) override {}
    virtual void Run(TutorialController& tutorial) const = 0;
};

/// What a stage waits for.
class ITutorialStageCompleteCondition : public engine::Record, public engine::Object {
public:
    void Describe(engine::Fields&) override {}
    /// Each time that its stage is entered.
    virtual void Initialize(const TutorialController&) {}
    /// Asked once a frame.
    virtual bool IsComplete(const TutorialController& tutorial) = 0;
    /// Reaches only a stage's own condition, not the members of an or-condition.
    virtual void OnMainObjectsInitialized() {}
};

struct TutorialStage {
    std::vector<std::unique_ptr<TutorialStageAction>> enterAction;
    std::unique_ptr<ITutorialStageCompleteCondition> completeCondition;
    std::vector<std::unique_ptr<TutorialStageAction>> onCompletedAction;
    /// The tutorial is saved as this stage ends, and after a restart runs this stage again.
    bool isCheckPoint = false;

    void Describe(engine::Fields& fields);
};

struct TutorialFlow final : engine::Record {
    static const TutorialFlow& LoadFromResources();
    void Describe(engine::Fields& fields) override { fields.Required("stages", stages); }

    std::vector<TutorialStage> stages;
};

}  // namespace nebrix
