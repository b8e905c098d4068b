#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/sprite.h"
#include "game/skins/abilities/skin_ability.h"

namespace nebrix {

/// How a skin is to be had. The values are stored.
enum class SkinType : uint8_t {
    Opened,
    /// For `skinCost` coins.
    Buy,
    /// Becomes Buy at `starsToUnlock`.
    Stars,
    /// From the shop.
    Iap,
    /// Only as a reward.
    Closed,
};

/// The currencies of one upgrade step, as flags. Reward is charged nothing.
enum class PriceType : uint8_t { Zints = 1, Hard = 2, Reward = 4 };

constexpr PriceType operator|(PriceType a, PriceType b) {
    return static_cast<PriceType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(PriceType flags, PriceType flag) {
    return (flags | flag) == flags;
}

/// What a skin adds in a match.
struct SkinStats {
    /// In percent.
    float speed = 0;
    float size = 0;
    float time = 0;
    /// The numerator of the extra-coin chance.
    float reward = 0;

    void Describe(engine::Fields& fields);
};

struct SkinLevel : SkinStats {
    engine::Template<> model;
    /// The price of the step from this level to the next.
    PriceType priceType{};
    int zintsToNextLevel = 0;
    int hardToNextLevel = 0;
    bool isHaveAbility = false;
    int abilityLevel = 0;
};

/// One skin: its design, and what the player has made of it. It cannot be copied, because that state is live.
class BaseSkin {
public:
    BaseSkin() = default;
    BaseSkin(BaseSkin&&) = default;
    BaseSkin& operator=(BaseSkin&&) = default;

    /// Empty for a skin without an online achievement.
    static std::string GetSkinAchievementId(std::string_view skinName);

    void Describe(engine::Fields& fields);
    void AfterLoad();

    std::string GetSkinNameTerm() const { return "Skins/" + name; }
    bool IsVIP() const { return name == "Frost"; }
    bool IsIap() const { return defaultSkinType == SkinType::Iap; }

    int levelCount() const { return static_cast<int>(levelData.size()); }
    int maxLevel() const { return std::max(levelCount() - 1, 0); }
    const SkinLevel& currentLevel() const { return levelData.at(static_cast<size_t>(level)); }
    bool IsMaxLevel() const { return level >= maxLevel(); }
    bool IsHaveMoneyForUpgrade() const;
    /// Neither charges nor saves.
    void NextLevel();
    void PreviousLevel() { level = std::max(level - 1, 0); }

    /// The first level with the ability after one without; failing that, the last level.
    int GetEvolveLevelId() const;
    /// The numbers that the player sees, which start again at the evolve level.
    int GetShowedLevel() const;
    int GetMinShowedLevel() const;
    int GetMaxShowedLevel() const;

    /// Null unless the present level has an ability, and it is a T: a class or a hook interface.
    template <class T>
    T* TryGetAbility() const {
        return dynamic_cast<T*>(CurrentAbility());
    }
    template <class T>
    T* TryGetAbilityParameters() const {
        return ability ? dynamic_cast<T*>(&*ability) : nullptr;
    }

    void CheckSkinAchievement() const;

    // Stored by SkinsDataBase::SaveData.
    SkinType skinType = SkinType::Closed;
    int level = 0;

    std::string name;
    engine::Sprite preview;
    SkinType defaultSkinType = SkinType::Closed;
    int skinCost = 0;
    int starsToUnlock = 0;
    /// The location slot that the skin belongs to.
    uint8_t openLocationOrderId = 0;
    engine::Term unlockHintTerm;
    /// The level that an owner from the older save starts at.
    int openedLevel = 0;
    int showedEvolvedLevel = 1;
    std::vector<SkinLevel> levelData;
    engine::Asset<BaseAbilityParameters> ability;

private:
    /// The short form of `levelData`: stats rise evenly from the first level to the last.
    struct Track {
        SkinStats first, last;
        /// For each step, in coins and in gems.
        std::vector<int> zints, hard;
        int evolveLevel = 0;
        engine::Template<> model, evolvedModel;

        void Describe(engine::Fields& fields);
        SkinLevel LevelAt(int index) const;
    };

    ISkinAbility* CurrentAbility() const;

    Track _track;
};

}  // namespace nebrix
