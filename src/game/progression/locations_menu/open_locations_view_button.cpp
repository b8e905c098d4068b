// The map's way into the locations overlay: its holder, its button, and that button's badge.

#include "game/core/controls/base_button_listener.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/progression/locations_menu/locations_cards_view.h"
#include "game/progression/locations_menu/locations_view.h"
#include "game/progression/reset/refresh_location_menu.h"
#include "game/progression/store/maps_data_base.h"
#include "game/ui/badges/new_item_badges.h"
#include "game/ui/menus/ui_overlays_controller.h"

namespace nebrix {
namespace {

/// A mark while a newly opened location waits, and a label until the special cards have been seen. The button wears
/// one mark at a time, the most pressing: the map's summary of opened places, then the waiting location's mark, then
/// the label.
class LocationsWarningView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("warning", _warning);
        fields.Required("newLabel", _newLabel);
    }

    void UpdateView() {
        _isWarningDue = LocationsCardsView::IsHaveNewOpenedLocation();
        _isNewLabelDue = MapNavigationPrefs::LoadIsNeverOpenedSpecialCategory();
        ShowMarks();
    }
    void HideWarning() {
        _isWarningDue = false;
        ShowMarks();
    }

private:
    void ShowMarks() {
        const CheckNewLocations* summary = CheckNewLocations::checkNewLocations();
        const bool isSummaryShown = summary && summary->IsSummaryShown();
        const bool isWarningShown = _isWarningDue && !isSummaryShown;
        _warning->SetActive(isWarningShown);
        _newLabel->SetActive(_isNewLabelDue && !isSummaryShown && !isWarningShown);
    }

    void OnStart() override {
        if (CheckNewLocations* summary = CheckNewLocations::checkNewLocations())
            summary->onSummaryChanged.Connect(this, &LocationsWarningView::ShowMarks);
        UpdateView();
        for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
            MapsDataBase::GetMap(mapId).isOpen.onChange.Connect(this, [this](bool isOpen) {
                if (isOpen) StartRoutine(UpdateAfterOpening());
            });
        }
    }

    /// A location raises its badge only after it has announced that it is open.
    engine::Routine UpdateAfterOpening() {
        co_await engine::NextFrame();
        UpdateView();
    }

    engine::Ref<engine::Node> _warning;
    engine::Ref<engine::Node> _newLabel;
    bool _isWarningDue = false;
    bool _isNewLabelDue = false;
};
ENGINE_COMPONENT(LocationsWarningView);

class LocationsMenuViewContext final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("link", _link);
        fields.Required("refreshLocationMenuContext", _refreshLocationMenuContext);
        fields.Required("warningView", _warningView);
    }

    LocationsView& GetLocationsView() {
        return _link.GetInstance([this](LocationsView& view) {
            view.Init(_refreshLocationMenuContext->GetRefreshLocationMenu(),
                      [badge = _warningView] { badge->UpdateView(); });
            UIOverlaysController::OfScene().Add(view.node());
        });
    }

private:
    SoftLink<LocationsView> _link;
    engine::Ref<RefreshLocationMenuContext> _refreshLocationMenuContext;
    engine::Ref<LocationsWarningView> _warningView;
};
ENGINE_COMPONENT(LocationsMenuViewContext);

class OpenLocationsViewButton final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("context", _context);
        fields.Required("warningView", _warningView);
        BaseButtonListener::Describe(fields);
    }

private:
    void OnClick() override {
        _context->GetLocationsView().Show();
        _warningView->HideWarning();
    }

    engine::Ref<LocationsMenuViewContext> _context;
    engine::Ref<LocationsWarningView> _warningView;
};
ENGINE_COMPONENT(OpenLocationsViewButton);

}  // namespace
}  // namespace nebrix
