/*
 * Builds the two card lists of the locations menu, keeps track of the one selected card, and
 * reports a choice to the owner through Actions. Init has to come first, as it sets the selected
 * map, the actions and the tabs' handlers. Show and SwitchTo both lead to ShowCategory, which
 * builds a list on first use, finds the selected card in it, and starts the bounce and the scroll.
 * A click on a card ends in Choose, which swaps the selection and then reports it. currentCards
 * follows _currentDisplayType, so that field must be set before the list is used.
 */
#include "game/progression/locations_menu/locations_cards_view.h"

#include "engine/host/screen.h"
#include "engine/tween/motions.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/events/context_hub.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/economy/currencies/stars.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/progression/locations_menu/location_card_view.h"
#include "game/progression/locations_menu/open_next_map_by_hard.h"
#include "game/progression/reset/progress_reset.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/progression/store/progress_extensions.h"
#include "game/ui/badges/new_item_badges.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

using Category = LocationsCardsDisplayType;

constexpr int kTutorialStars = 3;
constexpr float kBounceSeconds = 0.2f;
constexpr float kBounceStaggerSeconds = 0.05f;
/// The wave starts this many cards before the selected one.
constexpr int kBounceLead = 2;

/// A location is new to the player from its opening until its card is chosen.
std::string LocationName(int mapId) {
    // AddNewItemRibbon raises the alarm under this name and Choose reports the item as seen under
    // it, so both have to use the same one.
    return engine::EnumName(MapsDataBase::GetMap(mapId).locationType);
}

/// The story's cards carry the ribbon of a location that opened since the player first saw its card.
void AddNewItemRibbon(const LocationCardView& card) {
    engine::Node* ribbon = card.node().Find("NewItem");
    CheckNewLocations* check = CheckNewLocations::checkNewLocations();
    if (ribbon && check) check->AddAlarm({LocationName(card.mapId()), ribbon});
}

// Null both without a controller and without a running tutorial, so callers need a single test.
TutorialController* ActiveTutorial() {
    TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    return tutorial && tutorial->isTutorialActive() ? tutorial : nullptr;
}

// Ids come out in ascending order, which becomes the order of the cards. If slots 0 to 2 are
// Common, Special, Common, the common list gets 0 and 2.
std::vector<int> SlotsOf(Category category) {
    std::vector<int> slots;
    for (int mapId = 0; mapId < MapsDataBase::data().actualMapCount; ++mapId) {
        if (MapsDataBase::data().GetMap(mapId).cardType == category) slots.push_back(mapId);
    }
    return slots;
}

}  // namespace

/// The tab of one category.
class LocationsCardsSwitchButton final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("activeState", _activeState);
        fields.Required("warningIcon", _warningIcon);
        // ShowNewLabel is called on the special tab alone, so the common tab can leave this unset.
        fields.Optional("newLabel", _newLabel);
        BaseButtonListener::Describe(fields);
    }

    void SetChosen(bool isChosen) { _activeState->SetActive(isChosen); }
    void UpdateWarningState(bool isShown) { _warningIcon->SetActive(isShown); }
    void ShowNewLabel(bool isShown) { _newLabel->SetActive(isShown); }

private:
    /// Lies over the plain look.
    engine::Ref<engine::Node> _activeState;
    engine::Ref<engine::Node> _warningIcon;
    engine::Ref<engine::Node> _newLabel;
};
ENGINE_COMPONENT(LocationsCardsSwitchButton);

ENGINE_COMPONENT(LocationsCardsView);

void LocationsCardsView::Describe(engine::Fields& fields) {
    fields.Required("tutorialCard", _tutorialCard);
    fields.Required("commonCard", _commonCard);
    fields.Required("specialCard", _specialCard);
    fields.Required("soonCard", _soonCard);
    fields.Required("switchToCommonButton", _switchToCommonButton);
    fields.Required("switchToSpecialButton", _switchToSpecialButton);
    fields.Required("openUnlockMapByHardMenuButton", _openUnlockMapByHardMenuButton);
    fields.Required("scrollView", _scrollView);
    fields.Optional("portraitStartScale", _portraitStartScale);
    fields.Optional("portraitEndScale", _portraitEndScale);
    fields.Optional("landscapeStartScale", _landscapeStartScale);
    fields.Optional("landscapeEndScale", _landscapeEndScale);
}

void LocationsCardsView::Init(int selectedMap, Actions actions) {
    _selectedMap = selectedMap;
    _actions = std::move(actions);
    _switchToCommonButton->SetOnClick([this] { SwitchToCommon(); });
    _switchToSpecialButton->SetOnClick([this] { SwitchToSpecial(); });
    // A drag completes the bounce, so the cards are at their end scale while the player scrolls.
    _scrollView->onBeginDrag.Connect(this, &LocationsCardsView::TryCancelCardsBounceAnimation);
}

// Writes as well as reads. With badges on slots 0 and 2 and slot 0 on the map, slot 0 loses its
// badge and slot 2 makes the result true.
bool LocationsCardsView::IsHaveNewOpenedLocation() {
    const int shownMap = MapNavigationPrefs::LoadSelectedPlayerMap();
    const TutorialController* tutorial = ActiveTutorial();
    // While a tutorial runs and its own location is not selected, the shown map keeps its badge,
    // which still does not count towards the result.
    const bool keepsOwnBadge = tutorial && !tutorial->isTutorialLocationSelected();
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
        if (!LocationsWarningsPrefs::LoadNewLocationWarning(mapId)) continue;
        if (mapId != shownMap) return true;
        if (!keepsOwnBadge) LocationsWarningsPrefs::SaveNewLocationWarning(mapId, false);
    }
    return false;
}

// Categories.

LocationsCardsView::Cards& LocationsCardsView::currentCards() {
    return _currentDisplayType == Category::Common ? _commonCards : _specialCards;
}

LocationsCardsSwitchButton& LocationsCardsView::currentSwitch() const {
    return _currentDisplayType == Category::Common ? *_switchToCommonButton : *_switchToSpecialButton;
}

void LocationsCardsView::Show(Category category) {
    ShowCategory(category, false);
    UpdateWarningOnSections();
}

void LocationsCardsView::Hide() {
    TryCancelCardsBounceAnimation();
    for (const auto& card : currentCards()) card->node().SetActive(false);
}

// The old list is deselected and hidden before ShowCategory, which replaces both _selectedCard and
// the list that currentCards returns.
void LocationsCardsView::SwitchTo(Category category) {
    if (category == _currentDisplayType) return;
    DeselectCard();
    if (category == Category::Special && MapNavigationPrefs::LoadIsNeverOpenedSpecialCategory()) {
        // Saved before ShowCategory, which reads the flag again to decide on the new label.
        MapNavigationPrefs::SaveIsNeverOpenedSpecialCategory(false);
        _switchToSpecialButton->UpdateWarningState(false);
    }
    Hide();
    ShowCategory(category, true);
    // _selectedMap survives a visit to the other tab. If special slot 4 is selected, the common
    // tab unsets _selectedCard, and coming back finds the card again. Its id already equals
    // _selectedMap, so without forcing, Choose would return before onCardClick.
    if (_selectedCard) Choose(*_selectedCard, true);
}

void LocationsCardsView::ShowCategory(Category category, bool isAnimated) {
    const bool isCommon = category == Category::Common;
    _currentDisplayType = category;
    _switchToCommonButton->SetChosen(isCommon);
    _switchToSpecialButton->SetChosen(!isCommon);
    _switchToSpecialButton->ShowNewLabel(MapNavigationPrefs::LoadIsNeverOpenedSpecialCategory());
    isCommon ? _openUnlockMapByHardMenuButton->ToActiveState()
             : _openUnlockMapByHardMenuButton->ToDisabledState(isAnimated);

    // An empty list is one not built yet. Later visits only switch its cards on.
    if (currentCards().empty()) isCommon ? CreateCommonCards() : CreateSpecialCards();
    for (const auto& card : currentCards()) card->node().SetActive(true);
    // Null when the selected location is in the other category. No card is marked then, and the
    // scroll goes to the first one.
    _selectedCard = FindCard(currentCards(), _selectedMap);
    if (_selectedCard) _selectedCard->SetSelected(true);
    StartCardsBounceAnimation();
    ScrollToSelectedMap();
}

void LocationsCardsView::UpdateWarningOnSections() {
    const auto hasBadge = [](Category category) {
        // Asks the saved badges and not the cards, as the other category's cards may not exist
        // yet.
        return std::ranges::any_of(SlotsOf(category), LocationsWarningsPrefs::LoadNewLocationWarning);
    };
    _switchToCommonButton->UpdateWarningState(hasBadge(Category::Common));
    _switchToSpecialButton->UpdateWarningState(hasBadge(Category::Special));
}

// Building the cards.

void LocationsCardsView::CreateCommonCards() {
    if (ActiveTutorial()) CreateTutorialCard();
    for (const int mapId : SlotsOf(Category::Common)) {
        SetUpCard(*_commonCards.emplace_back(_commonCard.Instantiate(node())), mapId);
    }
}

void LocationsCardsView::CreateSpecialCards() {
    for (const int mapId : SlotsOf(Category::Special)) {
        SpecialLocationCardView& card = _specialCard.Instantiate(node());
        card.node().SetName(fmt::format("{}Card", engine::EnumName(MapsDataBase::GetMap(mapId).locationType)));
        // The slot is captured by value, because the click comes after the loop has moved on.
        card.SetOpenIapButtonOnClick([this, mapId] { _actions.openShop(MapsDataBase::GetMap(mapId).locationType); });
        SetUpCard(*_specialCards.emplace_back(card), mapId);
    }
    // Closes the list without going through SetUpCard, so it gets no slot, name or click action
    // here.
    _specialCards.emplace_back(_soonCard.Instantiate(node()))->SetState(LocationCardStateType::Inactive);
}

void LocationsCardsView::CreateTutorialCard() {
    LocationCardView& card = *_commonCards.emplace_back(_tutorialCard.Instantiate(node()));
    // The capture refers to the component, not to the vector's element, so it holds when the list
    // grows. Choose and SelectCard recognise this card by its negative id.
    card.Init([this, &card] { Choose(card, false); }, LocationCardView::kNoMap, {});
    card.SetNameTerm("UI/Tutorial");
    card.SetPreview(TutorialModesContainer::LoadFromResources().GetCurrentParameters().scenePreview);
    card.SetStarsCount(Stars::location().GetTutorialCount(), kTutorialStars);
    card.SetState(LocationCardStateType::Inactive);
}

void LocationsCardsView::SetUpCard(LocationCardView& card, int mapId) {
    const auto select = [this, &card] { Choose(card, false); };
    // Init comes before the two calls at the end, which read the slot back through card.mapId().
    // The refresh menu receives `select`, so it can choose the card just as a click does.
    card.Init(select, mapId, [this, mapId, select] { _actions.showRefreshWithMap(mapId, select); });
    const nebrix::MapData& design = MapsDataBase::data().GetMap(mapId);
    card.SetNameTerm(design.nameTerm());
    card.SetPreview(design.ico);
    ApplyStartCardState(card);
    AddNewItemRibbon(card);
}

// Works from stored progress, so OnMapOpened can run it again on a card that was locked. The
// refactored record holds the player's progress, the other one the design values.
void LocationsCardsView::ApplyStartCardState(LocationCardView& card) const {
    using enum LocationCardStateType;
    const int mapId = card.mapId();
    const refactored::MapData& map = MapsDataBase::GetMap(mapId);
    if (!map.isOpen) {
        const nebrix::MapData& design = MapsDataBase::data().GetMap(mapId);
        card.SetLockedDescriptionTerm(design.unlockDescriptionTerm);
        card.SetStarsToUnlock(design.starsToUnlock);
        card.SetState(Locked);
        return;
    }

    const int resets = MapsDataLoader::LoadRefreshCount(mapId);
    const bool isComplete = MapDataExtension::HasAllStars(map);
    card.SetStarsCount(map.completeTasksCount, MapDataExtension::GetMaxTaskCount(map));
    // The count starts at one: 0 resets show 1, 2 resets show 3.
    card.SetRankedStarCount(resets + 1);
    card.SetRefreshWarning(!isComplete);
    if (const auto amount = isComplete ? ProgressReset::BonusAmount(mapId) : std::nullopt) card.SetRefreshCost(*amount);
    card.UpdateWarningState(LocationsWarningsPrefs::LoadNewLocationWarning(mapId));
    // Resets outrank completion. All stars with 0 resets give CompleteInactive; with 1 reset the
    // card is RefreshInactive, whatever its stars.
    card.SetState(resets > 0 ? RefreshInactive : isComplete ? CompleteInactive : Inactive);
    // Has to follow SetState, which has just given the card one of the inactive states.
    if (mapId == _selectedMap) card.SetSelected(true);
}

void LocationsCardsView::OnMapOpened(int mapId) {
    LocationCardView* card = FindCard(_commonCards, mapId);
    if (!card) card = FindCard(_specialCards, mapId);
    if (card) ApplyStartCardState(*card);
}

// Choosing.

LocationCardView* LocationsCardsView::FindCard(const Cards& cards, int mapId) {
    const auto card = std::ranges::find_if(cards, [&](const auto& it) { return it->mapId() == mapId; });
    return card == cards.end() ? nullptr : card->get();
}

void LocationsCardsView::SelectCardWithMap(int mapId) {
    if (LocationCardView* card = FindCard(_commonCards, mapId)) Choose(*card, false);
}

void LocationsCardsView::Choose(LocationCardView& card, bool isForced) {
    // Stands before the early return, so choosing the selected card again still clears its saved
    // badge. The tutorial's card has no location to look up.
    if (card.mapId() >= 0) {
        LocationsWarningsPrefs::SaveNewLocationWarning(card.mapId(), false);
        CheckNewItems::OnItemSeen(LocationName(card.mapId()));
    }
    if (!isForced && card.mapId() == _selectedMap) return;
    // Runs before SelectCard overwrites _selectedMap, whose old value tells whether the tutorial's
    // location is being left.
    DeselectCard();
    SelectCard(card);
    _actions.onCardClick(_selectedMap);
}

void LocationsCardsView::SelectCard(LocationCardView& card) {
    _selectedCard = card;
    _selectedMap = card.mapId();
    card.SetSelected(true);
    if (TutorialController* tutorial = ActiveTutorial(); tutorial && _selectedMap < 0) {
        tutorial->SelectTutorialLocationMap();
    }
    if (!card.isActiveWarning()) return;
    // Goes before the scan, which would otherwise find this very card. With badges on two cards,
    // choosing one leaves the tab's icon on, and choosing the other turns it off.
    card.UpdateWarningState(false);
    currentSwitch().UpdateWarningState(
        std::ranges::any_of(currentCards(), [](const auto& other) { return other->isActiveWarning(); }));
}

void LocationsCardsView::DeselectCard() {
    if (!_selectedCard) return;
    std::exchange(_selectedCard, nullptr)->SetSelected(false);
    if (TutorialController* tutorial = ActiveTutorial(); tutorial && _selectedMap < 0) tutorial->DeselectTutorialMap();
}

// Motion.

int LocationsCardsView::SelectedIndex() {
    const Cards& cards = currentCards();
    return _selectedCard ? static_cast<int>(std::ranges::find(cards, _selectedCard) - cards.begin()) : 0;
}

void LocationsCardsView::StartCardsBounceAnimation() {
    const bool isLandscape = engine::Screen::IsLandscape();
    // Delays grow with the distance from this card. If card 5 is selected, the wave starts at card
    // 3, card 5 follows after 0.1 seconds and card 0 after 0.15. If card 1 is selected, -1 is
    // raised to 0.
    const int first = std::max(SelectedIndex() - kBounceLead, 0);
    engine::Sequence wave(this);
    for (int index = 0; const auto& card : currentCards()) {
        // Set at once on the whole list, so a card does not wait for its turn at its old scale.
        card->node().SetLocalScale(engine::Vec3(isLandscape ? _landscapeStartScale : _portraitStartScale));
        wave.Insert(kBounceStaggerSeconds * static_cast<float>(std::abs(index++ - first)),
                    engine::ScaleTo(card->node(), isLandscape ? _landscapeEndScale : _portraitEndScale, kBounceSeconds)
                        .Ease(engine::Ease::OutBack));
    }
    _cardsBounceSequence = wave.Unscaled();
}

engine::Routine LocationsCardsView::TrySetScrollPositionToSelectedMap() {
    co_await engine::NextFrame();
    // The index is worked out after the wait, so it fits the list on screen by then. The list must
    // not be empty, or at() throws.
    _scrollView->CenterOn(currentCards().at(static_cast<size_t>(SelectedIndex()))->node());
}

}  // namespace nebrix
