#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/economy/rewards/reward_link.h"
#include "game/progression/locations.h"

namespace nebrix {

/// The pool from which the level-map rewards of some locations are drawn after a reset.
struct MapRewardsContainer {
    std::vector<Locations> locations;
    std::vector<RewardLink> rewards;

    void Describe(engine::Fields& fields);
};

/// What resetting a location pays.
class MapsRewardsBase final : public engine::Record {
public:
    static const MapsRewardsBase& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// Null when the location has no pool.
    const MapRewardsContainer* TryGetContainer(Locations location) const;
    /// Draws a reward for each position, none twice, and notes in `positions` where each lay in what was left of
    /// the pool. Nothing when the location has no pool.
    std::optional<std::vector<RewardLink>> GetRewardData(Locations location, std::vector<uint8_t>& positions) const;
    /// The same draw again, from its positions. One that no longer fits is drawn anew.
    std::optional<std::vector<RewardLink>> ReplayRewardData(Locations location, std::vector<uint8_t>& positions) const;

    /// By slot.
    std::vector<RewardLink> resetRewards;

private:
    std::vector<MapRewardsContainer> _mapRewardsContainers;
};

}  // namespace nebrix
