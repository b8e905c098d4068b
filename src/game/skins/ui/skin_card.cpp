/*
 * Presents one skin as a card: its picture, frames, lock, price, level and hints. SetSkin stores
 * the skin and its id, then sets the parts that follow from the skin's type through SetStatus and
 * ShowLevel. The warning icons are separate: UpdateWarningStatus reads the stored hints and the
 * player's money, and needs a skin to be set first. Clicks leave as signals that carry the id, so
 * the card itself neither selects nor sells.
 */
#include "game/skins/ui/skin_card.h"

#include "engine/data/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/currencies/stars.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {
namespace {

constexpr float kLockedAlpha = 0.4f;

}  // namespace

/// The marks of the skins that are sold for their ability.
class SkinSkillsLinks final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("freezing", _freezing);
        fields.Required("magnet", _magnet);
    }

    // None matches neither mark and so turns both off.
    void SetSkill(SkillType skill) {
        _freezing->SetActive(skill == SkillType::Freezing);
        _magnet->SetActive(skill == SkillType::Magnet);
    }

private:
    engine::Ref<engine::Node> _freezing;
    engine::Ref<engine::Node> _magnet;
};

ENGINE_COMPONENT(SkinSkillsLinks);
ENGINE_COMPONENT(SkinCard);

bool SkinCard::IsOnSale(const BaseSkin& skin) {
    return skin.skinType == SkinType::Iap || (skin.skinType == SkinType::Stars && skin.name == "Fire");
}

int SkinCard::MissingStars(const BaseSkin& skin) {
    // Stars unlock a skin only at the end of a match, so the player may have more than it needs.
    return std::max(skin.starsToUnlock - Stars::global().count(), 0);
}

bool SkinCard::HasUnlockHint(const BaseSkin& skin) {
    return (skin.skinType == SkinType::Stars || skin.skinType == SkinType::Closed) && !skin.unlockHintTerm.name.empty();
}

void SkinCard::Describe(engine::Fields& fields) {
    fields.Required("selectedFrame", _selectedFrame);
    fields.Required("selectedIapFrame", _selectedIapFrame);
    fields.Required("iapFrame", _iapFrame);
    fields.Required("vipLabel", _vipLabel);
    fields.Required("warningIco", _warningIco);
    fields.Required("newItemMark", _newItemMark);
    fields.Required("lvlUpIco", _lvlUpIco);
    fields.Required("lockIco", _lockIco);
    fields.Required("preview", _preview);
    fields.Required("name", _name);
    fields.Required("unlockHint", _unlockHint);
    fields.Required("starsHint", _starsHint);
    fields.Required("starsToUnlockText", _starsToUnlockText);
    fields.Required("iapButton", _iapButton);
    fields.Required("priceView", _priceView);
    fields.Required("priceText", _priceText);
    fields.Required("levelTexts", _levelTexts);
    fields.Required("levelView", _levelView);
    fields.Required("evolvedLevelView", _evolvedLevelView);
    fields.Required("maxLevelView", _maxLevelView);
    fields.Required("skinSkills", _skinSkills);
    fields.Operation("OnClick", this, &SkinCard::OnClick);
}

void SkinCard::OnCreate() {
    // The id is read at the click, not at connection, so a card that is given another skin reports
    // the new id.
    _iapButton->onClick.Connect(this, [this] { onShop.Emit(_skinId); });
}

void SkinCard::SetSkin(const BaseSkin& skin, int skinId, bool isSelected) {
    // The card keeps a pointer, not a copy: the skin must outlive its use here, and the vector
    // that holds it must not reallocate. In return, later updates see its current state.
    _skin = &skin;
    _skinId = skinId;
    node().SetName(skin.name + "Card");
    _newItemMark->SetName(skin.name);
    _preview->SetSprite(skin.preview);
    _name->SetTerm(skin.GetSkinNameTerm());
    _unlockHint->SetParameter("$", MissingStars(skin));
    _starsToUnlockText->SetText(engine::ToText(MissingStars(skin)));
    // Reads the stored pointer, so it has to follow the assignment above.
    SetStatus();

    const bool isIap = skin.skinType == SkinType::Iap;
    _iapFrame->SetActive(isIap);
    _selectedIapFrame->SetActive(isIap && isSelected);
    // A shop skin has its own selected frame, so at most one of the two selected frames is on.
    _selectedFrame->SetActive(!isIap && isSelected);
}

void SkinCard::SetSkill(SkillType skill) {
    _skinSkills->SetSkill(skill);
}

void SkinCard::SetStatus() {
    const SkinType status = _skin->skinType;
    _preview->SetAlpha(status == SkinType::Opened || status == SkinType::Buy ? 1 : kLockedAlpha);
    _lockIco->SetActive(status == SkinType::Iap || status == SkinType::Closed);
    _starsHint->SetActive(status == SkinType::Stars);
    _priceView->SetActive(status == SkinType::Buy);
    _priceText->SetText(engine::ToText(_skin->skinCost));
    _iapButton->node().SetActive(IsOnSale(*_skin));
    // The shop button takes precedence: a skin on sale shows no unlock text, even if it has one.
    _unlockHint->node().SetActive(HasUnlockHint(*_skin) && !IsOnSale(*_skin));
    _unlockHint->SetTerm(_skin->unlockHintTerm.name);
    ShowLevel();
}

// An owned skin shows exactly one of the three views, and other skins show none. The last level
// wins over the evolved look, so an evolved skin at its top shows the maximum view.
void SkinCard::ShowLevel() {
    const bool isOwned = _skin->skinType == SkinType::Opened;
    const bool isGrowing = isOwned && !_skin->IsMaxLevel();
    _maxLevelView->SetActive(isOwned && !isGrowing);
    _levelView->SetActive(isGrowing && !_skin->currentLevel().isHaveAbility);
    _evolvedLevelView->SetActive(isGrowing && _skin->currentLevel().isHaveAbility);
    for (const auto& text : _levelTexts) text->SetParameter("$", _skin->GetShowedLevel());
}

// SetSkin doesn't call this, so whoever fills the card or changes the player's money has to.
void SkinCard::UpdateWarningStatus() {
    const bool isOwned = _skin->skinType == SkinType::Opened;
    const bool isNew = (isOwned || _skin->skinType == SkinType::Buy) && SkinsHintsPrefs::LoadCardHintActive(_skinId);
    _warningIco->SetActive(isNew);
    // The mark for a new skin hides the one for an affordable upgrade, so the two never show
    // together.
    _lvlUpIco->SetActive(!isNew && isOwned && _skin->IsHaveMoneyForUpgrade());
}

void SkinCard::OnClick() {
    onSelect.Emit(_skinId);
    SkinsHintsPrefs::SaveCardHintActive(_skinId, false);
    // This mark is shared by the whole menu: one click clears it, while other cards keep their own
    // hints.
    SkinsHintsPrefs::SaveNewSkinActive(false);
    // Comes after the saves because it reads the card's hint back from the preferences. With that
    // cleared, the upgrade icon may now appear.
    UpdateWarningStatus();
}

}  // namespace nebrix
