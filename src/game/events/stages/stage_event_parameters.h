#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/data/codecs.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/sprite.h"
#include "game/economy/rewards/reward_template.h"
#include "game/events/base_event_mode_parameters.h"
#include "game/events/menu/event_mode_ui_handler.h"
#include "game/events/stages/stage_progress.h"

namespace nebrix {

class EventTaskUI;

/// What every stage has. A family extends it with what its own stages need.
struct EventStageData {
    void Describe(engine::Fields& fields);

    /// Objects, kills or points.
    int goal = 0;
    engine::Sprite icon;
    /// With the goal as "{$}".
    engine::Term taskTerm;
    /// Coins, before they are scaled by the skins that the player owns.
    RewardTemplate reward;
};

/// A rotating event: three stages that each pay coins, and a gift for all three.
class StageEventParameters : public BaseEventModeParameters {
public:
    void Describe(engine::Fields& fields) override;
    std::unique_ptr<EventModeUIHandler> GetMenuHandler() const override;
    void ResetProgress() const final { progress().Reset(); }
    /// The handler throws it itself, and only for a won stage.
    bool hasWinConfetti() const final { return false; }

    virtual const EventStageData& stage(int index) const = 0;
    virtual StageProgress& progress() const = 0;
    /// The coins that a stage pays now: the same on its card, on the results and in the reward popup.
    virtual int GetRewardCount(int stageIndex) const = 0;

    /// Shows the stage's coins in the reward popup. Once they are taken the claim is stored, and `onClaimed` runs.
    void OfferStageReward(int stageIndex, StageProgress::ClaimedOn screen, std::function<void()> onClaimed) const;

    RewardTemplate finalGiftReward;
    engine::Template<EventTaskUI> actionTaskUI;
};

/// A family whose objects come back, and whose coins grow between two factors as the player opens skins.
class CountedStagesParameters : public StageEventParameters {
public:
    void Describe(engine::Fields& fields) override;
    int GetRewardCount(int stageIndex) const final;

    /// Seconds, give or take a fifth.
    int timeToRespawnFood = 0;

private:
    float _minRewardMultiplier = 1;
    float _maxRewardMultiplier = 1;
};

/// Gives a family's parameters their stages, of the family's own type.
template <class Base, class StageData>
class WithStages : public Base {
public:
    void Describe(engine::Fields& fields) override {
        Base::Describe(fields);
        fields.Required("stages", _stages);
    }

    void AfterLoad() override {
        if (_stages.size() != StageProgress::STAGES_COUNT) throw std::invalid_argument("an event has three stages");
    }

    const StageData& stage(int index) const final { return _stages.at(static_cast<size_t>(index)); }

private:
    std::vector<StageData> _stages;
};

}  // namespace nebrix
