#pragma once

#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace nebrix {

class StageEventParameters;

/// How a match of a rotating event went.
struct StageResult {
    int stageIndex = 0;
    bool isWon = false;
    /// Towards the stage's goal, when the match began and when it ended.
    int previousProgress = 0;
    int progress = 0;
};

/// The results of a rotating event's match. A won stage's coins can be claimed here, or later on the event's popup.
class StageAfterGameUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show(const StageEventParameters& event, const StageResult& result);

protected:
    /// The family's own part, in real time.
    virtual engine::Routine Present(const StageEventParameters& event, StageResult result) = 0;

private:
    void ClaimReward();
    void GoHome();
    engine::Routine ReturnHome();

    std::vector<engine::Ref<engine::Node>> _completedStage;
    std::vector<engine::Ref<engine::Node>> _failedStage;
    engine::Ref<engine::Label> _stageText;
    engine::Ref<engine::Label> _rewardText;
    engine::Ref<engine::Node> _claimButton;
    engine::Ref<engine::Button> _homeButton;
    /// Real seconds from the claim.
    float _delayBeforeReturnToHome = 1;

    const StageEventParameters* _event = nullptr;
    int _stageIndex = 0;
};

}  // namespace nebrix
