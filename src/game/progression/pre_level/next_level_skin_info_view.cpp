/*
 * Fills the skin panel of the pre-level popup from the currently selected skin and leads from
 * there to the skins menu. UpdateUI reads the skin afresh, passes it on to the ability view and to
 * its own helpers, and keeps nothing of it between calls, so it has to run again whenever the skin
 * or its level changes. Initialize draws nothing: it hands UpdateUI to the button, which passes it
 * to the skins menu as the close action, and this is how a choice made there gets back to the
 * panel.
 */
#include "game/progression/pre_level/next_level_skin_info_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/state/application_controller.h"
#include "game/skins/skins_data_base.h"
#include "game/skins/ui/skins_menu.h"
#include "game/ui/menus/skins_menu_context.h"

namespace nebrix {
namespace {

std::string LevelText(int level) {
    return fmt::format("{0} lvl", level);
}

}  // namespace

/// A skin's ability: had, one upgrade away, or further off. Hidden for a skin without one.
class NextLevelSkinAbilityView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("lockView", _lockView);
        fields.Required("openedLockView", _openedLockView);
        fields.Required("stroke", _stroke);
        fields.Required("fadeView", _fadeView);
        fields.Required("abilityActiveIcon", _abilityActiveIcon);
        fields.Required("abilityInactiveIcon", _abilityInactiveIcon);
        fields.Required("abilityOpenLevelText", _abilityOpenLevelText);
        fields.Required("abilityDescription", _abilityDescription);
    }

    // Tells three cases apart. Whether the ability is had comes from the data of the current
    // level, not from comparing levels; only when it isn't had does the distance to the evolve
    // level count. With an evolve level of 5 and no ability yet, a skin at level 3 shows the
    // closed lock and one at level 4 the opened lock, since 5 == 4 + 1.
    void UpdateUI(const BaseSkin& skin) {
        node().SetActive(static_cast<bool>(skin.ability));
        // Must come before the rest, since the last line reads the ability's description. The
        // labels keep their old text here, which doesn't show because the whole node has just been
        // switched off.
        if (!skin.ability) return;
        const bool isOpened = skin.currentLevel().isHaveAbility;
        const bool canUnlock = !isOpened && skin.GetEvolveLevelId() == skin.level + 1;
        _lockView->SetActive(!canUnlock);
        _openedLockView->SetActive(canUnlock);
        _stroke->SetActive(isOpened);
        _fadeView->SetActive(!isOpened);
        _abilityActiveIcon->SetActive(isOpened);
        _abilityInactiveIcon->SetActive(!isOpened);
        _abilityOpenLevelText->node().SetActive(!isOpened);
        _abilityOpenLevelText->SetText(LevelText(skin.GetEvolveLevelId()));
        _abilityDescription->SetTerm(skin.ability->descriptionTerm);
    }

private:
    engine::Ref<engine::Node> _lockView;
    engine::Ref<engine::Node> _openedLockView;
    engine::Ref<engine::Node> _stroke;
    engine::Ref<engine::Node> _fadeView;
    engine::Ref<engine::Node> _abilityActiveIcon;
    engine::Ref<engine::Node> _abilityInactiveIcon;
    engine::Ref<engine::Label> _abilityOpenLevelText;
    engine::Ref<engine::Label> _abilityDescription;
};
ENGINE_COMPONENT(NextLevelSkinAbilityView);

class NextLevelInfoOpenSkinsMenuButton final : public BaseButtonListener {
public:
    // Has to run before the first press, because OnClick goes through the stored menu without
    // checking it.
    void Initialize(SkinsMenuContext& menu, std::function<void()> closeAction) {
        _menu = menu;
        _closeAction = std::move(closeAction);
    }

private:
    // The action is passed on without being moved out, so that each later press still has it to
    // give.
    void OnClick() override { _menu->GetMenu().Show(_closeAction); }

    engine::Ref<SkinsMenuContext> _menu;
    std::function<void()> _closeAction;
};
ENGINE_COMPONENT(NextLevelInfoOpenSkinsMenuButton);

ENGINE_COMPONENT(NextLevelSkinInfoView);

void NextLevelSkinInfoView::Describe(engine::Fields& fields) {
    fields.Required("skinPreviewIcon", _skinPreviewIcon);
    fields.Required("skinPreviewName", _skinPreviewName);
    fields.Required("skinUpgradeIsAvailableHint", _skinUpgradeIsAvailableHint);
    fields.Required("vipSkinIco", _vipSkinIco);
    fields.Required("previewStroke", _previewStroke);
    fields.Required("frostAbility", _frostAbility);
    fields.Required("magnetoAbility", _magnetoAbility);
    fields.Required("skinLevelView", _skinLevelView);
    fields.Required("evolvedSkinLevelView", _evolvedSkinLevelView);
    fields.Required("evolvedSkinMaxLevelView", _evolvedSkinMaxLevelView);
    fields.Required("skinLevelText", _skinLevelText);
    fields.Required("evolvedSkinLevelText", _evolvedSkinLevelText);
    fields.Required("abilityView", _abilityView);
    fields.Required("openSkinsMenuButton", _openSkinsMenuButton);
}

void NextLevelSkinInfoView::Initialize(SkinsMenuContext& skinsMenu) {
    // The menu may hold on to this callback for longer than the panel exists, so it is bound to
    // the panel's life instead of capturing a bare `this`.
    _openSkinsMenuButton->Initialize(skinsMenu, engine::WhileAlive(this, [this] { UpdateUI(); }));
}

void NextLevelSkinInfoView::UpdateUI() {
    const BaseSkin& skin = ApplicationController::skinsData().currentSkin();
    _skinPreviewName->SetTerm(skin.GetSkinNameTerm());
    _skinPreviewIcon->SetSprite(skin.preview);
    _abilityView->UpdateUI(skin);
    _skinUpgradeIsAvailableHint->SetActive(skin.IsHaveMoneyForUpgrade());
    _vipSkinIco->SetActive(skin.IsVIP());
    // The stroke marks a skin that is VIP, was offered as a purchase or has reached its evolve
    // level; one of these is enough. The last test is the same as isEvolved in SetSkinLevel, so
    // change both together.
    _previewStroke->SetActive(skin.IsVIP() || skin.IsIap() || skin.level >= skin.GetEvolveLevelId());
    SetSkinLevel(skin);
    CheckAbilities(skin);
}

// Switches on exactly one of the three level views: the maximum wins over evolved, and evolved
// over plain. With an evolve level of 5, level 4 gives the plain view, and level 5 the evolved one
// unless it is also the maximum.
void NextLevelSkinInfoView::SetSkinLevel(const BaseSkin& skin) {
    const bool isMax = skin.IsMaxLevel();
    const bool isEvolved = skin.level >= skin.GetEvolveLevelId();
    _evolvedSkinMaxLevelView->SetActive(isMax);
    _skinLevelView->SetActive(!isMax && !isEvolved);
    _evolvedSkinLevelView->SetActive(!isMax && isEvolved);
    (isEvolved ? _evolvedSkinLevelText : _skinLevelText)->SetText(LevelText(skin.GetShowedLevel()));
}

// Goes by the skin's name, not by its ability data. A skin renamed in the data loses its mark
// without any error, and every other name switches both marks off.
void NextLevelSkinInfoView::CheckAbilities(const BaseSkin& skin) {
    _frostAbility->SetActive(skin.name == "Frost");
    _magnetoAbility->SetActive(skin.name == "Kestrow");
}

}  // namespace nebrix
