/*
 * Draws the rewards that a location's level map gets after a reset, and can repeat a draw from its
 * noted positions. Both ways run through ReplayRewardData: a new draw first makes every position
 * invalid, and the replay then replaces each invalid one with a random one.
 */
#include "game/progression/design/maps_rewards_base.h"

#include "engine/base/random.h"
#include "engine/data/asset.h"

namespace nebrix {

ENGINE_RECORD(MapsRewardsBase);

void MapRewardsContainer::Describe(engine::Fields& fields) {
    fields.Required("locations", locations);
    fields.Required("rewards", rewards);
}

const MapsRewardsBase& MapsRewardsBase::LoadFromResources() {
    return engine::LoadAsset<MapsRewardsBase>("MapsRewardsBase");
}

void MapsRewardsBase::Describe(engine::Fields& fields) {
    fields.Required("resetRewards", resetRewards);
    fields.Required("mapRewardsContainers", _mapRewardsContainers);
}

const MapRewardsContainer* MapsRewardsBase::TryGetContainer(Locations location) const {
    for (const MapRewardsContainer& pool : _mapRewardsContainers) {
        // The first pool that names the location wins.
        if (std::ranges::count(pool.locations, location) > 0) return &pool;
    }
    return nullptr;
}

std::optional<std::vector<RewardLink>> MapsRewardsBase::GetRewardData(Locations location,
                                                                      std::vector<uint8_t>& positions) const {
    // No pool is this large, so the replay draws every one anew.
    if (TryGetContainer(location)) std::ranges::fill(positions, UINT8_MAX);
    return ReplayRewardData(location, positions);
}

std::optional<std::vector<RewardLink>> MapsRewardsBase::ReplayRewardData(Locations location,
                                                                         std::vector<uint8_t>& positions) const {
    const MapRewardsContainer* pool = TryGetContainer(location);
    if (!pool) return std::nullopt;

    // Drawn rewards are erased from this copy, so the pool in the asset stays whole for the next
    // draw.
    std::vector<RewardLink> left = pool->rewards;
    std::vector<RewardLink> drawn;
    for (uint8_t& position : positions) {
        // With more positions than rewards, the result is shorter than `positions`, and the
        // positions left over are not changed.
        if (left.empty()) break;
        // Each position counts within what is left, not within the full pool. From A, B, C, D the
        // positions 2, 2 give C and then D. A redrawn position is written back through the
        // reference, so the next replay gives the same reward.
        if (position >= left.size())
            position = static_cast<uint8_t>(engine::Dice().Range(0, static_cast<int>(left.size())));
        drawn.push_back(left[position]);
        left.erase(left.begin() + position);
    }
    return drawn;
}

}  // namespace nebrix
