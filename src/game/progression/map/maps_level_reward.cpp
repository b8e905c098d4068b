/*
 * Shows the reward at a level of the map in one of three looks and lets the player collect it.
 * Initialie sets the level, the look and the reward. A click opens the reward's popup, and a claim
 * there comes back through onRewardCollected to OnRewardCollected, which changes the look and
 * books the reward.
 */
#include "game/progression/map/maps_level_reward.h"

#include "engine/base/signal.h"
#include "game/core/controls/base_button_listener.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"

namespace nebrix {

class SetRewardState final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("stateObjects", _stateObjects); }

    // The state's number is the index of the object to show: Active is 1, so the second object is
    // switched on and the others off.
    void SetState(RewardStates state) {
        for (int i = 0; const auto& look : _stateObjects) look->SetActive(i++ == static_cast<int>(state));
    }
    // Shows the look for Claimed, not the one for RewardStates::Disable.
    void SetDisable() { SetState(RewardStates::Claimed); }

private:
    /// In the order of RewardStates.
    std::vector<engine::Ref<engine::Node>> _stateObjects;
};
ENGINE_COMPONENT(SetRewardState);

/// Belongs in the claimable look alone: it does not ask whether the reward is due.
class CollectMapLevelRewardButton final : public BaseButtonListener {
public:
    engine::Signal<> onRewardCollected;

    void Initialize(const RewardLink& reward) { _levelBonus = reward; }

private:
    /// Booked as collected once claimed: a game that ends while the reward shows offers it again.
    void OnClick() override {
        BonusPopup* popup = _levelBonus.ToTemplate().prototype().ShowBonusPopup(true);
        // If no popup came, nothing is connected and the reward stays uncollected. WhileAlive ties
        // the callback to this button, which the lambda uses through its captured pointer.
        if (popup) popup->AddOnClaimCallback(engine::WhileAlive(this, [this] { onRewardCollected.Emit(); }));
    }

    RewardLink _levelBonus;
};
ENGINE_COMPONENT(CollectMapLevelRewardButton);

ENGINE_COMPONENT(MapsLevelReward);

void MapsLevelReward::Describe(engine::Fields& fields) {
    fields.Required("rewardState", _rewardState);
    fields.Required("rewardButton", _rewardButton);
}

void MapsLevelReward::OnCreate() {
    // Connected here rather than in Initialie, which runs again when the map is rebuilt and would
    // add another connection.
    _rewardButton->onRewardCollected.Connect(this, &MapsLevelReward::OnRewardCollected);
}

void MapsLevelReward::Initialie(int levelId, const RewardLink& reward, RewardStates state) {
    _levelId = levelId;
    _rewardState->SetState(state);
    _rewardButton->Initialize(reward);
}

void MapsLevelReward::OnRewardCollected() {
    _rewardState->SetDisable();
    // The booking goes to currentMap, so the marker has to belong to that map.
    MapDataExtension::OnRewardCollected(MapsDataBase::GetMap(MapsDataBase::currentMap), _levelId);
}

}  // namespace nebrix
