/*
 * Fills a popup from one skin's next level and hands the player's consent to a callback. Init
 * binds that callback once; after that SetSkin has to run before Show, which only activates the
 * node and plays the animations. SetSkin also remembers the skin, and while the popup is enabled
 * each UpdatePrice event passes that skin to the confirm button again.
 */
#include "game/skins/ui/skin_evolve_popup.h"

#include "engine/data/codecs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/skins/base_skin.h"
#include "game/skins/ui/skin_buttons.h"
#include "game/skins/ui/skin_stat.h"

namespace nebrix {

ENGINE_COMPONENT(SkinEvolvePopup);

void SkinEvolvePopup::Describe(engine::Fields& fields) {
    fields.Required("confirmButton", _confirmButton);
    fields.Required("abilityIcon", _abilityIcon);
    fields.Required("abilityStats", _abilityStats);
    fields.Required("abilityDescription", _abilityDescription);
    fields.Required("evolveDescLvl", _evolveDescLvl);
    fields.Required("showAnimation", _showAnimation);
    fields.Required("flashAnimation", _flashAnimation);
    fields.Operation("Hide", this, &SkinEvolvePopup::Hide);
}

void SkinEvolvePopup::Init(std::function<void()> evolve) {
    _confirmButton->Init([this, evolve = std::move(evolve)] {
        Hide();
        evolve();
    });
}

void SkinEvolvePopup::SetSkin(const BaseSkin& skin) {
    // Only the address is kept, so the skin has to outlive its use here.
    _skin = &skin;
    _evolveDescLvl->SetParameter("$", skin.showedEvolvedLevel);
    if (skin.ability) {
        // At level 2 this reads entry 3; at the last level at() would throw.
        const int abilityLevel = skin.levelData.at(skin.level + 1).abilityLevel;
        _abilityIcon->SetSprite(skin.ability->icon);
        _abilityDescription->SetTerm(skin.ability->descriptionTerm.name);
        SkinStat::ShowAll(_abilityStats, skin.ability->GetCharacteristicViewParameters(abilityLevel));
    }
    CheckPrice();
}

void SkinEvolvePopup::Show() {
    node().SetActive(true);
    _showAnimation->Play();
    _flashAnimation->Play();
}

void SkinEvolvePopup::OnEnable() {
    Messenger::AddListener(GameEvents::UpdatePrice, this, &SkinEvolvePopup::CheckPrice);
}

void SkinEvolvePopup::OnDisable() {
    Messenger::TryRemoveListener(GameEvents::UpdatePrice, this, &SkinEvolvePopup::CheckPrice);
}

void SkinEvolvePopup::CheckPrice() {
    // The event can arrive before the first SetSkin, when there is no skin to price.
    if (_skin) _confirmButton->SetSkinLevel(*_skin);
}

}  // namespace nebrix
