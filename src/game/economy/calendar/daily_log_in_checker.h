#pragma once

#include "engine/scene/component.h"
#include "game/economy/calendar/daily_rewards_popup.h"
#include "game/services/soft_link.h"

namespace nebrix {

/// Owns the menu's calendar and the badge on its button.
class DailyRewardPopUpContext final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    DailyRewardsPopup& GetPopUp();
    /// On the present day.
    void Open() { GetPopUp().OpenWithDays(DailyPrefs::LoadDaysLogged()); }
    void ShowWarning(bool shown) { _dailyWarningIco->SetActive(shown); }

private:
    HardLink<DailyRewardsPopup> _rewardsLink;
    engine::Ref<engine::Node> _dailyWarningIco;
};

/// Counts the days on which the player comes, and greets each new one with the calendar.
class DailyLogInChecker final : public engine::Component {
public:
    /// The calendar has come to the day that opens the dinosaurs' location, whether or not its reward was claimed.
    static bool IsDinoDayReached();

    void Describe(engine::Fields& fields) override;

    /// Once a menu visit; further calls do nothing.
    void Initialize();
    void OnNewDay();
    /// Takes the calendar back to its first day, with nothing claimed.
    void ResetDaily();

private:
    engine::Ref<DailyRewardPopUpContext> _dailyRewardPopUpContext;
    bool _isInitialized = false;
};

}  // namespace nebrix
