/*
 * Drives the boosters menu, where one selected card decides what the detail panel shows. Opening
 * the menu selects the starting card, draws everything and subscribes to money, choice and stock
 * changes; closing it unsubscribes. Those signals and a tapped card lead to UpdateViews, which
 * redraws the cards and the panel from the current state, so handlers need not track what changed.
 * Selected means looked at, while chosen means taken into the match, and the two are independent.
 */
#include "game/boosters/ui/menu/boosters_menu.h"

#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/ui/booster_view_state.h"
#include "game/boosters/ui/menu/menu_parts.h"
#include "game/core/animation/do_animation.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/economy/currencies/money.h"

namespace nebrix {
namespace {

// Removes float noise before a difference is shown: 1.2f - 1.1f is about 0.10000002, which becomes
// 100 thousandths and then 0.1. It also turns a tiny leftover into a plain zero, which
// CharacteristicView shows as empty text.
float RoundToThousandths(float value) {
    return static_cast<float>(engine::RoundHalfEven(value * 1000.f)) / 1000.f;
}

}  // namespace

ENGINE_COMPONENT(BoostersMenu);

void BoostersMenu::Describe(engine::Fields& fields) {
    fields.Required("boosters", _boosters);
    fields.Optional("selectedBoosterId", _selectedBoosterId).Range(0);
    fields.Required("openSpecialBoostersMenu", _openSpecialBoostersMenu);
    fields.Required("icon", _icon);
    fields.Required("iconAnimation", _iconAnimation);
    fields.Required("defaultLook", _defaultLook);
    fields.Required("maxLook", _maxLook);
    fields.Required("selectedFrame", _selectedFrame);
    fields.Required("nameText", _nameText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("levelText", _levelText);
    fields.Required("hintStarsText", _hintStarsText);
    fields.Required("characteristicViews", _characteristicViews);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("chooseButton", _chooseButton);
    fields.Required("inactiveChooseButton", _inactiveChooseButton);
    fields.Required("unchooseButton", _unchooseButton);
    fields.Required("hintPanel", _hintPanel);
    fields.Operation("Hide", this, &BoostersMenu::Hide);
    fields.Operation("Choose", this, &BoostersMenu::Choose);
    fields.Operation("Unchoose", this, &BoostersMenu::Unchoose);
    fields.Operation("Upgrade", this, &BoostersMenu::Upgrade);
}

void BoostersMenu::Initialize(UIOverlaysController& overlays) {
    // The special menu is created under this menu's parent, beside it and not inside it, so hiding
    // this menu does not hide that one.
    _openSpecialBoostersMenu->Initialize(overlays, *node().parent());
}

void BoostersMenu::OnEnable() {
    // The selection must come first, because UpdateViews reads the selected card. It returns to
    // the starting card on each opening, and at() throws if the index is beyond the list.
    SelectBooster(*_boosters.at(static_cast<size_t>(_selectedBoosterId)));
    UpdateViews();
    // Takes any argument and ignores it, so one handler fits the money signals and the choice
    // signals alike.
    const auto update = [this](auto) { UpdateViews(); };
    Money::softMoney().onUpdateCount.Connect(this, update);
    Money::hardMoney().onUpdateCount.Connect(this, update);
    BoostersController::boosterSelected().Connect(this, update);
    BoostersController::boosterUnselected().Connect(this, update);
    Messenger::AddListener(GameEvents::UpdateBoostersCount, this, &BoostersMenu::UpdateViews);
}

// Mirrors OnEnable. A subscription added there must be removed here, or the next opening would add
// it a second time.
void BoostersMenu::OnDisable() {
    Money::softMoney().onUpdateCount.Disconnect(this);
    Money::hardMoney().onUpdateCount.Disconnect(this);
    BoostersController::boosterSelected().Disconnect(this);
    BoostersController::boosterUnselected().Disconnect(this);
    Messenger::TryRemoveListener(GameEvents::UpdateBoostersCount, this, &BoostersMenu::UpdateViews);
}

void BoostersMenu::SelectBooster(menu::BoosterView& card) {
    _selectedBooster = card;
}

BoosterType BoostersMenu::GetSelectedBoosterType() const {
    return _selectedBooster->boosterType();
}

void BoostersMenu::UpdateViews() {
    UpdateBoostersViews();
    UpdateUpgradeMenuViews();
}

void BoostersMenu::UpdateBoostersViews() {
    _hintStarsText->SetParameter("$", GetStarsMissing(GetSelectedBoosterType()));
    // Refreshing the selected card also clears its warning sign, so this does more than draw.
    for (const auto& card : _boosters) card->Refresh(card == _selectedBooster);
}

void BoostersMenu::UpdateUpgradeMenuViews() {
    const BoosterType type = GetSelectedBoosterType();
    const bool isOpened = BoostersController::IsBoosterOpened(type);
    const bool isInStock = BoostersController::GetBoostersCount(type) > 0;
    const bool isChosen = IsBoosterChosen(type);
    const bool isMax = BoostersController::IsBoosterLevelMax(type);
    // For an open kind exactly one of these three buttons is on. With zero stock it is the
    // inactive one, even if the kind is still chosen. For a locked kind none is on, and the hint
    // panel takes their place.
    _chooseButton->SetActive(isOpened && isInStock && !isChosen);
    _unchooseButton->SetActive(isOpened && isInStock && isChosen);
    _inactiveChooseButton->SetActive(isOpened && !isInStock);
    _upgradeButton->node().SetActive(isOpened);
    _upgradeButton->Refresh(type);
    _hintPanel->SetActive(!isOpened);

    const BoosterContainer& kind = BoosterContainer::LoadFromResources(type);
    _defaultLook->SetActive(!isMax);
    _maxLook->SetActive(isMax);
    // On the panel this frame marks a chosen kind, whereas the frame on a card marks the selected
    // card.
    _selectedFrame->SetActive(isChosen);
    _icon->SetSprite(kind.iconColored);
    _levelText->SetParameter("$", BoostersController::GetBoosterLevelIndex(type) + 1);
    _nameText->SetTerm(kind.nameTerm.name);
    _descriptionText->SetTerm(kind.descriptionTerm.name);
    UpdateRows(type);
}

void BoostersMenu::UpdateRows(BoosterType type) {
    const auto& icons = BoostersCharacteristicsIconsBase::LoadFromResources();
    const auto rows = GetCurrentBoosterCharacteristics(type).GetCharacteristicsViewParameters(icons);
    const IBoosterCharacteristics* next = GetNextLevel(type);
    // At the highest level the rows are compared with themselves, so each difference is zero and
    // no gain is shown.
    const auto nextRows = next ? next->GetCharacteristicsViewParameters(icons) : rows;
    // Rows are matched by index, so the levels of a kind must list the same characteristics in the
    // same order. With 4 views and 2 rows the last two views are hidden; rows beyond the views are
    // not shown.
    for (size_t i = 0; i < _characteristicViews.size(); ++i) {
        CharacteristicView& view = *_characteristicViews[i];
        view.node().SetActive(i < rows.size());
        if (i < rows.size()) view.SetParameters(rows[i], RoundToThousandths(nextRows[i].value - rows[i].value));
    }
}

// Leaves the redraw to the signals connected in OnEnable, and adds only the animations.
void BoostersMenu::Choose() {
    BoostersController::ChooseBooster(GetSelectedBoosterType());
    _selectedBooster->PlaySelectAnimation();
    _iconAnimation->Play();
}

void BoostersMenu::Unchoose() {
    BoostersController::UnChooseBooster(GetSelectedBoosterType());
}

void BoostersMenu::Upgrade() {
    const BoosterType type = GetSelectedBoosterType();
    if (!IsUpgradeAffordable(type)) return;
    // Not null here, since IsUpgradeAffordable is false when there is no next level. It is fetched
    // before the upgrade because the prices are those of the level being bought.
    const IBoosterCharacteristics& next = *GetNextLevel(type);
    // A level may cost only one of the currencies, and a zero price is not spent.
    if (next.upgradePriceSoft > 0) Money::softMoney().Spend(next.upgradePriceSoft);
    if (next.upgradePriceHard > 0) Money::hardMoney().Spend(next.upgradePriceHard);
    Messenger::Broadcast(GameEvents::UpdatePrice);

    BoostersController::UpgradeBooster(type);
    AudioSystem::Play(AudioSystem::ui().getReward);
    // Asked after the upgrade, GetNextLevel looks one level further: null means that the level
    // just bought is the highest, which gets its own effect.
    const PrefabsContainer& prefabs = ApplicationController::prefabs();
    (GetNextLevel(type) ? prefabs.boosterLvlUp : prefabs.boosterLvlUpMax).Instantiate(_icon->node());
    _iconAnimation->Play();
    UpdateViews();
}

}  // namespace nebrix
