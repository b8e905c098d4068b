#pragma once

#include "engine/scene/component.h"
#include "game/boosters/types/booster.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

class ActivateBoosterButton;
class ActivateSuperBoosterButton;

/// The booster bar of the match, and its offers of super boosters. It owns every booster of the match.
class CreateBoosters final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override;

    void AwakeActor();
    void StartActor();
    /// Builds a button for each chosen kind that is in stock.
    void InitBoosters();
    /// Stretches the reach of the bar's radar for this match.
    void SetRadarMultiplier(int multiplier);
    /// Moves the buttons to the side that the player has set.
    void SetBoostersPosition();
    /// Makes the next offer, if one is due.
    void CreateSuperBoosterFromOrder();

    int resetPriority() const override { return -5; }
    int postResetPriority() const override { return 25; }
    /// Also in mid-match, when the player becomes a spirit.
    void ResetActor() override;
    void PostResetActor() override { StartActor(); }

private:
    void OnDestroy() override { KillAllBoosters(); }

    engine::Node& container() const;
    void AddButton(BoosterType type);
    ActivateBoosterButton* FindButton(BoosterType type) const;
    void KillAllBoosters();
    void DestroyBoosterViews();
    void EndMatch();

    BoosterType TakeNextOffer(const std::vector<BoosterType>& order);
    SuperBooster& AddSuperBooster(BoosterType type, ActivateSuperBoosterButton& button);
    void ActivateSuperBooster(engine::Ref<SuperBooster> booster, engine::Ref<ActivateSuperBoosterButton> button);
    engine::Routine RunAutoPlay();
    void TryToInactiveBySuperBoosterState(BoosterType type);
    void TryToReadyState(BoosterType type);

    /// A grid for each side; the buttons are in one of them.
    engine::Ref<engine::Node> _left;
    engine::Ref<engine::Node> _right;

    BoosterList _activeBoosters;
    std::vector<engine::Ref<ActivateBoosterButton>> _boostersButtons;
    std::vector<engine::Ref<ActivateSuperBoosterButton>> _superBoostersButtons;
    /// The position of the next offer in the order.
    size_t _superBoostersShowedCount = 0;
    /// From the start of a match to its end; points that come later bring no offer.
    bool _isRunning = false;
};

}  // namespace nebrix
