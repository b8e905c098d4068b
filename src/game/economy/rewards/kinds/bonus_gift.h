#pragma once

#include <vector>

#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/reward_link.h"

namespace nebrix {

enum class BonusGiftType { Small = 1, Medium = 2, Large = 3 };

/// A pack of other rewards, which lie below its node.
class BonusGift final : public BaseBonus {
public:
    void Describe(engine::Fields& fields) override;

    BonusGiftType type() const { return _type; }
    const std::vector<engine::Ref<BaseBonus>>& bonuses() const { return _bonuses; }

    void GetBonus() override;
    void AdjustAmountToSkinsOpened() override;
    /// Shows the contents one popup after another, adjusted in the pack's own way, and returns the first.
    BonusPopup* ShowBonusPopup(const Adjust& createBonus, bool withSound) const override;
    using BaseBonus::ShowBonusPopup;
    /// The pieces of packs that a game which ended between their popups did not claim, one popup after another.
    static void ShowUnclaimed();
    /// Rewards owed to the player, shown after those pieces, at the amounts given: coins, gems and boosters.
    static void AddUnclaimed(const std::vector<RewardLink>& rewards);

private:
    BonusGiftType _type = BonusGiftType::Small;
    std::vector<engine::Ref<BaseBonus>> _bonuses;
    bool _isAdjusted = false;
};

}  // namespace nebrix
