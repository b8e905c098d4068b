/*
 * Fills the panel that shows a skin's ability, and the pause form's summary of the worn skin,
 * which hands that skin to the panel. SetSkin picks one of three looks: no ability, locked, or
 * unlocked. It calls ShowAbility for the texts and stats only if there is an ability to read.
 */
#include "game/skins/ui/skin_ability_ui.h"

#include "engine/data/codecs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/state/application_controller.h"
#include "game/skins/skins_data_base.h"
#include "game/skins/ui/skin_stat.h"

namespace nebrix {
namespace {

constexpr float kLockedAlpha = 0.6f;

/// The worn skin and its ability, on the pause form.
class SkinPauseInfo final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("abilityUI", _abilityUI);
        fields.Required("preview", _preview);
        fields.Required("name", _name);
    }

private:
    // Reads the skin again at each enabling, so a change of skin or level made in between shows
    // up.
    void OnEnable() override {
        const BaseSkin& skin = ApplicationController::skinsData().currentSkin();
        _abilityUI->SetSkin(skin);
        _preview->SetSprite(skin.preview);
        _name->SetTerm(skin.GetSkinNameTerm());
    }

    engine::Ref<SkinAbilityUI> _abilityUI;
    engine::Ref<engine::Image> _preview;
    engine::Ref<engine::Label> _name;
};

ENGINE_COMPONENT(SkinPauseInfo);

}  // namespace

ENGINE_COMPONENT(SkinAbilityUI);

void SkinAbilityUI::Describe(engine::Fields& fields) {
    fields.Required("activeFrame", _activeFrame);
    fields.Required("inactiveFrame", _inactiveFrame);
    fields.Required("lockFade", _lockFade);
    fields.Required("lockCanvasGroup", _lockCanvasGroup);
    fields.Required("lock", _lock);
    fields.Required("lockLevelText", _lockLevelText);
    fields.Required("icon", _icon);
    fields.Required("description", _description);
    fields.Required("statsObject", _statsObject);
    fields.Required("stats", _stats);
}

void SkinAbilityUI::SetSkin(const BaseSkin& skin) {
    const bool hasAbility = static_cast<bool>(skin.ability);
    // The skin has an ability, but its present level doesn't grant it yet.
    const bool isLocked = hasAbility && !skin.currentLevel().isHaveAbility;
    _activeFrame->SetActive(hasAbility);
    _inactiveFrame->SetActive(!hasAbility);
    _icon->node().SetActive(hasAbility);
    _description->node().SetActive(hasAbility);
    _statsObject->SetActive(hasAbility);
    _lock->SetActive(isLocked);
    _lockFade->SetActive(isLocked);
    _lockCanvasGroup->SetAlpha(isLocked ? kLockedAlpha : 1);
    // ShowAbility dereferences the ability, so a skin without one must not get there.
    if (hasAbility) ShowAbility(skin);
}

void SkinAbilityUI::ShowAbility(const BaseSkin& skin) {
    const auto linesAt = [&](int level) {
        return skin.ability->GetCharacteristicViewParameters(skin.levelData.at(level).abilityLevel);
    };
    // An unlocked skin below its last level is compared with the next one, say 3 with 4. A locked
    // or finished skin passes its own level twice, which shows no growth and keeps at() within the
    // list.
    const bool canGrow = skin.currentLevel().isHaveAbility && !skin.IsMaxLevel();
    SkinStat::ShowAll(_stats, linesAt(skin.level), linesAt(canGrow ? skin.level + 1 : skin.level));
    _icon->SetSprite(skin.ability->icon);
    _description->SetTerm(skin.ability->descriptionTerm.name);
    _lockLevelText->SetParameter("$", skin.GetEvolveLevelId());
}

}  // namespace nebrix
