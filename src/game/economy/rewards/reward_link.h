#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

class BaseBonus;

/// A reward as the story's tables write it: `150 coins`, `2 gems`, `3 Magneto`, or a name alone for one of it.
/// The name is a booster kind or a template in data/templates/rewards/.
struct RewardLink {
    std::string name;
    int count = 1;

    /// Nothing when the text has another form.
    static std::optional<RewardLink> Parse(std::string_view text);

    explicit operator bool() const { return !name.empty(); }
    std::optional<BoosterType> booster() const;
    /// "rewards/<name>" with the parameter `count`, or "rewards/booster" with `count` and `type`.
    /// Equal links share one template.
    engine::Template<BaseBonus> ToTemplate() const;

    bool operator==(const RewardLink&) const = default;
};

}  // namespace nebrix

template <>
struct engine::Codec<nebrix::RewardLink> {
    static void Load(nebrix::RewardLink& link, const DataNode& data, const LoadContext&);
};
