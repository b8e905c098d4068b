/*
 * Fills the widgets that show a reward and the state of its claim. RewardPreview finds out by
 * casts whether a reward has an amount or a name; ClaimLooks switches between three nodes.
 */
#include "game/economy/rewards/reward_preview.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/rewards/base_bonus.h"

namespace nebrix {

ENGINE_COMPONENT(RewardPreview);

void RewardPreview::Describe(engine::Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("amount", _amount);
    fields.Optional("showsName", _showsName);
}

void RewardPreview::Show(const BaseBonus& reward) {
    _icon->SetSprite(reward.sprite());
    const auto* named = dynamic_cast<const IHaveSpecialName*>(&reward);
    // An amount wins over a name, even with `_showsName` set. The last branch clears the text, so
    // a reused preview keeps nothing of the reward before.
    if (const auto* counted = dynamic_cast<const IHaveAmount*>(&reward)) {
        _amount->SetText(engine::Format("x{0}", counted->amount()));
    } else if (_showsName && named && !named->isEmpty()) {
        _amount->SetTerm(named->term());
    } else {
        _amount->SetText("");
    }
}

void ClaimLooks::Describe(engine::Fields& fields) {
    fields.Required("closed", closed);
    fields.Required("available", available);
    fields.Required("claimed", claimed);
}

void ClaimLooks::Show(bool isEarned, bool isClaimed) const {
    // Exactly one look is active for any input. Claimed outranks earned: with both true, only
    // `claimed` shows.
    closed->SetActive(!isEarned && !isClaimed);
    available->SetActive(isEarned && !isClaimed);
    claimed->SetActive(isClaimed);
}

}  // namespace nebrix
