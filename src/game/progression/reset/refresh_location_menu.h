#pragma once

#include <functional>
#include <string>

#include "engine/base/color.h"
#include "game/services/soft_link.h"
#include "game/ui/top_bar/top_bar_state.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class LocationTasksRefresh;

/// The form that offers to reset a location. Meanwhile the top bar shows that location's stars.
class RefreshLocationMenu final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// `selectCard` runs when the location is reset.
    void ShowWithMap(int mapId, std::function<void()> selectCard);
    /// For the current location.
    void Show();
    void Hide();

private:
    void UpdateVisual(int mapId, std::function<void()> selectCard);
    std::string GetLocationName(int mapId) const;

    engine::Ref<LocationTasksRefresh> _tasksRefresh;
    engine::Ref<engine::Label> _locationName;
    engine::Color _locationNameColor;
    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::Label> _rewardAmountText;
    TopBarState _previousTopBarState = TopBarState::Nothing;
};

/// Holds the map's location reset menu, which is made on first use.
class RefreshLocationMenuContext final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { _link.Describe(fields); }

    RefreshLocationMenu& GetRefreshLocationMenu() { return _link.GetInstance(); }

private:
    SoftLink<RefreshLocationMenu> _link;
};

}  // namespace nebrix
