/*
 * Runs the locations overlay: it joins the card list, the refresh menu, the shop and the dialog
 * for opening a location, and holds the player's choice until closing. Init wires the callbacks
 * and has to run before Show. Card clicks arrive in ChangeMap, which only records the choice. Hide
 * then compares it with what was active, and either changes the map or just puts the overlay away.
 */
#include "game/progression/locations_menu/locations_view.h"

#include "game/core/audio/audio_system.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/scenes/start_game.h"
#include "game/progression/locations_menu/location_card_view.h"
#include "game/progression/locations_menu/locations_cards_view.h"
#include "game/progression/locations_menu/open_next_map_by_hard.h"
#include "game/progression/reset/refresh_location_menu.h"
#include "game/progression/store/maps_data_base.h"
#include "game/services/shop/iap_context.h"
#include "game/services/shop/products/buy_handlers.h"
#include "game/ui/badges/new_item_badges.h"

namespace nebrix {
namespace {

// Locations without a pack of their own lead to the VIP pack.
IAPItemType ConvertLocationToItem(Locations location) {
    if (location == Locations::Dino) return IAPItemType::DinoLocationPack;
    return location == Locations::Apocalypse ? IAPItemType::ApocalypseLocationPack : IAPItemType::VIPPack;
}

}  // namespace

ENGINE_COMPONENT(LocationsView);

int LocationsView::GetActiveLocation() {
    return LevelSelection::TutorialOnItsLocation() ? LocationCardView::kNoMap
                                                   : MapNavigationPrefs::LoadSelectedPlayerMap();
}

void LocationsView::Describe(engine::Fields& fields) {
    fields.Required("cardsView", _cardsView);
    fields.Required("openUnlockMapByHardMenuButton", _openUnlockMapByHardMenuButton);
    fields.Required("openNextMapByHardMenu", _openNextMapByHardMenu);
    fields.Required("openNextMapByHardButton", _openNextMapByHardButton);
    fields.Operation("Hide", this, &LocationsView::Hide);
}

void LocationsView::Init(RefreshLocationMenu& refreshMenu, std::function<void()> updateRootWarning) {
    _updateRootWarning = std::move(updateRootWarning);
    _currentMap = GetActiveLocation();
    _openUnlockMapByHardMenuButton->UpdateUI();
    _openNextMapByHardButton->Initialize([this](int mapId) { OnNewMapOpened(mapId); });
    // Holds its own reference to the menu, since the parameter's name ends with Init while the
    // callback is kept by the cards.
    const auto showRefresh = [menu = engine::Ref(refreshMenu)](int mapId, std::function<void()> selectCard) {
        menu->ShowWithMap(mapId, std::move(selectCard));
    };
    _cardsView->Init(_currentMap, {.onCardClick = [this](int mapId) { ChangeMap(mapId); },
                                   .showRefreshWithMap = showRefresh,
                                   .openShop = OpenIAPMenuInLocationsCategory});
    // A purchase only refreshes the card. Opening by gems goes through OnNewMapOpened, which
    // selects it too.
    BuyLocationHandler::onPurchase.Connect(this, [this](int mapId) { _cardsView->OnMapOpened(mapId); });
}

void LocationsView::OpenIAPMenuInLocationsCategory(Locations location) {
    if (IAPContext* shop = IAPContext::TryGet()) shop->ShowOnItem(ConvertLocationToItem(location));
}

void LocationsView::Show() {
    node().SetActive(true);
    const int shownMap = GetActiveLocation();
    // Remembered for IsChoiceChanged, because the tutorial may be left while the overlay is open.
    _wasTutorLocationSelectedWhenOpened = shownMap < 0;
    // The tutorial's -1 has no map data to ask for a category, and its card is in the common list.
    _cardsView->Show(shownMap < 0 ? LocationsCardsDisplayType::Common : MapsDataBase::data().GetMap(shownMap).cardType);
    // The cards wear their own ribbons now, also of a location that opened since they were made.
    CheckNewItems::SelectMenuState(1);
}

void LocationsView::Hide() {
    IsChoiceChanged() ? StartGame::ChangeActiveMap(_currentMap) : HideMenu();
}

bool LocationsView::IsChoiceChanged() const {
    const bool isTutorialChosen = LevelSelection::TutorialOnItsLocation() != nullptr;
    // The saved map says nothing about the tutorial, so that is compared first. Opened on the
    // tutorial and moved to slot 2, the choice has changed even if slot 2 is the saved map.
    if (isTutorialChosen || _wasTutorLocationSelectedWhenOpened) {
        return isTutorialChosen != _wasTutorLocationSelectedWhenOpened;
    }
    return _currentMap != MapNavigationPrefs::LoadSelectedPlayerMap();
}

void LocationsView::HideMenu() {
    node().SetActive(false);
    _cardsView->Hide();
    _updateRootWarning();
    CheckNewItems::SelectMenuState(0);
}

void LocationsView::ChangeMap(int newMap) {
    _currentMap = newMap;
    // The tutorial's -1 stays in _currentMap alone, so currentMap keeps a real slot.
    if (newMap >= 0) MapsDataBase::currentMap = newMap;
    AudioSystem::Play(AudioSystem::ui().mainClick);
}

void LocationsView::OnNewMapOpened(int mapId) {
    _openUnlockMapByHardMenuButton->UpdateUI();
    // The card leaves its locked state before it is selected, and the scroll follows the new
    // selection. Selecting also calls ChangeMap, so the opened location becomes the choice.
    _cardsView->OnMapOpened(mapId);
    _cardsView->SelectCardWithMap(mapId);
    _cardsView->ScrollToSelectedMap();
    // The dialog stays open and its button now sells the following location, so that is the one to show.
    if (const auto next = MapsDataBase::TryGetNextLockedCommonMapID()) _openNextMapByHardMenu->OpenWithMap(*next);
}

}  // namespace nebrix
