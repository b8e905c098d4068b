/*
 * Turns short reward texts into reward templates. Parse splits the text into a count and a name,
 * ToTemplate writes the matching template node and caches what it builds, and the codec joins both
 * to the data loader.
 */
#include "game/economy/rewards/reward_link.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/text_format.h"
#include "engine/data/data_files.h"
#include "game/economy/rewards/base_bonus.h"

namespace nebrix {

std::optional<RewardLink> RewardLink::Parse(std::string_view text) {
    const std::vector<std::string> words = engine::Split(engine::Trim(text), ' ');
    const std::optional<int> count = words.size() == 2 ? engine::ParseInt(words.front()) : 1;
    const std::string& name = words.back();
    // `150 coins` gives 150 and `coins`, and `coins` alone gives 1. `0 coins`, `5` and `2 big
    // coins` are refused.
    if (words.size() > 2 || !count || *count < 1 || name.empty() || engine::ParseInt(name)) return std::nullopt;
    return RewardLink{name, *count};
}

std::optional<BoosterType> RewardLink::booster() const {
    return engine::ParseEnum<BoosterType>(name);
}

engine::Template<BaseBonus> RewardLink::ToTemplate() const {
    static engine::DataCache<std::map<std::string, engine::Template<BaseBonus>>> cache;
    auto& templates = cache.Get();

    // `150 coins` becomes `{use: rewards/coins, with: {count: 150}}`. This text is also the cache
    // key, so equal links meet in one entry.
    const std::string node = booster()
                                 ? fmt::format("{{use: rewards/booster, with: {{type: {}, count: {}}}}}", name, count)
                                 : fmt::format("{{use: rewards/{}, with: {{count: {}}}}}", name, count);
    engine::Template<BaseBonus>& made = templates[node];
    if (!made) made = engine::Template<BaseBonus>(engine::Prototype::From(engine::DataNode::Parse(node, name)));
    return made;
}

}  // namespace nebrix

void engine::Codec<nebrix::RewardLink>::Load(nebrix::RewardLink& link, const DataNode& data, const LoadContext&) {
    const std::optional<nebrix::RewardLink> parsed = nebrix::RewardLink::Parse(data.AsText());
    if (!parsed) data.Fail("expected a reward such as '150 coins' or '3 Magneto'");
    link = *parsed;
    // Captures a copy of the link, so the check does not depend on the field that was loaded.
    DataFiles::CheckLink([link] { link.ToTemplate().prototype(); });
}
