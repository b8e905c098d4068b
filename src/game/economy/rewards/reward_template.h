#pragma once

#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/reward_link.h"

namespace nebrix {

/// A field that holds any reward: a RewardLink, `150 coins`, or for the kinds that take more than an amount a node,
/// `{use: rewards/skin, with: {skin: 15}}`.
struct RewardTemplate {
    engine::Template<BaseBonus> source;

    /// The design data itself; it stays where it is for good.
    const BaseBonus& operator*() const { return source.prototype(); }
    const BaseBonus* operator->() const { return &**this; }
};

}  // namespace nebrix

template <>
struct engine::Codec<nebrix::RewardTemplate> {
    static void Load(nebrix::RewardTemplate& reward, const DataNode& data, const LoadContext& context) {
        reward.source = data.IsScalar() ? LoadValue<nebrix::RewardLink>(data).ToTemplate()
                                        : LoadValue<Template<nebrix::BaseBonus>>(data, context);
    }
};
