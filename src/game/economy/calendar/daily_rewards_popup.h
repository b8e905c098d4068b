/*
 * Declares the calendar popup, which owns one cell per reward and keeps the states it last loaded
 * or changed, so that a claim can be redrawn without reading the preferences again.
 */
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/template.h"
#include "game/economy/calendar/daily_prefs.h"

namespace engine {
class GridLayout;
}

namespace nebrix {

class DailyRewardCell;

/// The log-in calendar.
class DailyRewardsPopup final : public engine::Component {
public:
    /// The whole feature can be switched off remotely.
    static bool IsEnabled();

    // Emitted once the claimed state has been saved.
    engine::Signal<> onClaim;

    void Describe(engine::Fields& fields) override;
    void OpenWithDays(int days);
    void Hide() { node().SetActive(false); }

private:
    void CreateCells();
    void UpdateVisual();
    void OnClaim(int day);
    engine::Routine BounceWave();

    engine::Ref<engine::GridLayout> _grid;
    engine::Template<DailyRewardCell> _normalCell;
    engine::Template<DailyRewardCell> _specialCell;

    // Day N is at index N - 1, here and in _states.
    std::vector<engine::Ref<DailyRewardCell>> _cells;
    DailyRewardsPrefs::States _states;
    int _daysAmount = 0;
};

}  // namespace nebrix
