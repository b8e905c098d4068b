#pragma once

#include "game/events/menu/event_mode_ui_handler.h"

namespace nebrix {

class StageEventParameters;

/// The menu side of a rotating event, whose button follows the stages.
class StageEventUIHandler : public EventModeUIHandler {
public:
    explicit StageEventUIHandler(const StageEventParameters& parameters);

    const StageEventParameters& stages() const { return _stages; }

    /// After a claim on the popup.
    void OnClaimReward();

private:
    bool IsCompleted() const final;
    bool IsClaimedAllRewards() const final;
    bool IsOwedLastLook() const final;

    const StageEventParameters& _stages;
};

}  // namespace nebrix
