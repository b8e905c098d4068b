#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/progression/locations.h"

namespace nebrix {

class LocationsCardsView;
class OpenNextMapByHard;
class OpenNextMapByHardMenu;
class OpenUnlockMapByHardMenuButton;
class RefreshLocationMenu;

/// The overlay that lists the locations. A choice is recorded at once, and reloads the map when the overlay closes.
class LocationsView final : public engine::Component {
public:
    /// The slot on the map; -1 for the tutorial's location.
    static int GetActiveLocation();

    void Describe(engine::Fields& fields) override;

    /// `updateRootWarning` refreshes the badge on the map's button.
    void Init(RefreshLocationMenu& refreshMenu, std::function<void()> updateRootWarning);
    void Show();
    void Hide();

private:
    static void OpenIAPMenuInLocationsCategory(Locations location);

    bool IsChoiceChanged() const;
    void HideMenu();
    void ChangeMap(int newMap);
    void OnNewMapOpened(int mapId);

    engine::Ref<LocationsCardsView> _cardsView;
    engine::Ref<OpenUnlockMapByHardMenuButton> _openUnlockMapByHardMenuButton;
    engine::Ref<OpenNextMapByHardMenu> _openNextMapByHardMenu;
    engine::Ref<OpenNextMapByHard> _openNextMapByHardButton;

    std::function<void()> _updateRootWarning;
    /// The choice so far.
    int _currentMap = 0;
    bool _wasTutorLocationSelectedWhenOpened = false;
};

}  // namespace nebrix
