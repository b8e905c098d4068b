#pragma once

#include <vector>

#include "engine/base/object.h"
#include "game/events/menu/event_mode_pop_up.h"
#include "game/events/menu/looks.h"

namespace nebrix {

class StageEventParameters;
class StageEventUIHandler;
class StageRewardView;

/// A rotating event's popup: a card for each stage, and the gift.
class StageEventPopup : public EventModePopUp {
public:
    /// For the gift and for the marks on a progress bar.
    enum class Milestone { Done, Active, Inactive };

    void Describe(engine::Fields& fields) override;

protected:
    const StageEventParameters& event() const;
    StageRewardView& rewardView(int stageIndex) const { return *_rewardViews.at(static_cast<size_t>(stageIndex)); }

    void OnShown() override { UpdateView(); }
    virtual void UpdateView();

private:
    void OnCreate() override;
    bool HasMatchToOffer() const final;
    StageEventUIHandler& stageHandler() const;
    void ClaimReward(int stageIndex);
    void ClaimGift();
    void OnClaimed();

    std::vector<engine::Ref<StageRewardView>> _rewardViews;
    Looks<Milestone> _giftLooks;
};

}  // namespace nebrix
