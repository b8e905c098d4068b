/*
 * Shows a reward by copying its node into a new popup, so that adjusting and granting the copy
 * leaves the template as it was.
 */
#include "game/economy/rewards/base_bonus.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/state/application_controller.h"
#include "game/economy/rewards/bonus_popup.h"

namespace nebrix {

void BaseBonus::Describe(engine::Fields& fields) {
    fields.Required("icon", _icon);
}

BonusPopup* BaseBonus::ShowBonusPopup(const Adjust& createBonus, bool withSound) const {
    using App = ApplicationController;
    auto& popup = App::prefabs().bonusPopup.Instantiate(*App::overlayCanvas).Require<BonusPopup>();
    popup.Init();
    auto& copy = node().Copy(popup.bonusRoot()).Require<BaseBonus>();
    if (createBonus) createBonus(copy);
    // The adjustment is done by now, and Show needs the bonus in place to decide whether to offer
    // the double claim.
    popup.SetBonus(copy);
    popup.Show(withSound);
    return &popup;
}

engine::Node& BaseBonus::GetIconObject() const {
    return _icon->node();
}

engine::Sprite BaseBonus::sprite() const {
    return _icon->sprite();
}

void BaseBonus::OnCreate() {
    _icon->SetSprite(sprite());
}

}  // namespace nebrix
