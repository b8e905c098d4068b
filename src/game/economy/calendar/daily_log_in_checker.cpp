/*
 * Advances the daily calendar at the first login of a new day. DailyLogInChecker::Initialize
 * compares the stored login date with the clock, and OnNewDay then counts the streak, opens the
 * dinosaurs' location if due, starts a new loop if the last is finished, and queues the popup. The
 * counts live in DailyPrefs and the claim states in DailyRewardsPrefs. The order of reads and
 * saves matters, since several steps need the values of the previous login.
 */
#include "game/economy/calendar/daily_log_in_checker.h"

#include "engine/base/time.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/events/context_hub.h"
#include "game/core/time/time_texts.h"
#include "game/core/windows/pop_up_controller.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/calendar/daily_rewards_base.h"
#include "game/economy/daily_tasks/daily_tasks.h"
#include "game/economy/rewards/kinds/unlock_bonuses.h"
#include "game/progression/store/maps_data_base.h"
#include "game/ui/menus/ui_overlays_controller.h"

namespace nebrix {
namespace {

// Measured from the last stored login: 39 hours later the streak goes on, while at 48 it starts
// again from 1.
constexpr double kStreakHours = 48;

// Must run before the new login date is saved, or the gap would be zero and the streak would never
// break.
void CountDayInARow(engine::DateTime now) {
    const bool continues = (now - DailyPrefs::LoadLastLogInDate()).totalHours() < kStreakHours;
    const int days = continues ? DailyPrefs::LoadDaysLoggedInARow() + 1 : 1;
    DailyPrefs::SaveDaysLoggedInARow(days);
    AchievementController::OnDaysLoggedInARow(days);
}

bool IsDinoDayAmong(int daysLogged) {
    const int dino = MapsDataBase::GetMapIndex(Locations::Dino);
    // Looks through all days up to this one, not just today's, so a location missed on its day is
    // still found later. A count beyond the end of the list simply takes the whole list.
    return std::ranges::any_of(DailyRewardsBase::LoadFromResources().bonuses | std::views::take(daysLogged),
                               [dino](const RewardTemplate& reward) {
                                   const auto* location = dynamic_cast<const BonusAddSkinLocation*>(&*reward);
                                   return location && location->mapId() == dino;
                               });
}

/// The dinosaurs' location opens on its day, claimed or not.
void OpenDinoIfReached(int daysLogged) {
    if (IsDinoDayAmong(daysLogged) && !MapsDataBase::GetMap(Locations::Dino).isOpen.value())
        MapsDataBase::OpenPurchasedLocation(MapsDataBase::GetMapIndex(Locations::Dino));
}

bool IsEverythingClaimed() {
    const auto isClaimed = [](calendar::RewardState state) { return state == calendar::RewardState::Claimed; };
    // No states are stored until the calendar is first opened.
    const DailyRewardsPrefs::States states = DailyRewardsPrefs::LoadStates();
    // all_of is true for an empty list, so without the first check a calendar never opened would
    // count as fully claimed, and each new day would start the loop again.
    return !states.empty() && std::ranges::all_of(states, isClaimed);
}

class OpenDailyPopupButton final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override { fields.Required("context", _context); }

private:
    void OnEnable() override {
        if (!DailyRewardsPopup::IsEnabled()) Hide();
    }
    void OnClick() override { _context->Open(); }

    engine::Ref<DailyRewardPopUpContext> _context;
};

}  // namespace

ENGINE_COMPONENT(OpenDailyPopupButton);
ENGINE_COMPONENT(DailyRewardPopUpContext);
ENGINE_COMPONENT(DailyLogInChecker);

void DailyRewardPopUpContext::Describe(engine::Fields& fields) {
    fields.Required("rewardsLink", _rewardsLink);
    fields.Required("dailyWarningIco", _dailyWarningIco);
}

DailyRewardsPopup& DailyRewardPopUpContext::GetPopUp() {
    UIOverlaysController& overlays = UIOverlaysController::OfScene();
    return _rewardsLink.GetInstance(overlays.node(), [&](DailyRewardsPopup& popup) {
        overlays.Add(popup.node());
        // After a claim the warning is worked out again from the stored states.
        popup.onClaim.Connect(this, [this] { ShowWarning(DailyRewardsPrefs::GetIsRewardNotClaimed()); });
    });
}

void DailyLogInChecker::Describe(engine::Fields& fields) {
    fields.Required("dailyRewardPopUpContext", _dailyRewardPopUpContext);
}

bool DailyLogInChecker::IsDinoDayReached() {
    return IsDinoDayAmong(DailyPrefs::LoadDaysLogged());
}

void DailyLogInChecker::Initialize() {
    // exchange hands back the old value, so later calls on this object return here.
    if (std::exchange(_isInitialized, true)) return;
    if (DateTimeExtension::IsNextDay(engine::Clock::Now(), DailyPrefs::LoadLastLogInDate())) {
        OnNewDay();
    } else {
        _dailyRewardPopUpContext->ShowWarning(DailyRewardsPrefs::GetIsRewardNotClaimed());
    }
    DailyTasks::TryGenerateNewTasks();
    // Comes last, because a new day may have advanced the login achievements and the tasks may
    // have been renewed.
    AchievementController::UpdateNotifications();
}

void DailyLogInChecker::OnNewDay() {
    const engine::DateTime now = engine::Clock::Now();
    const bool isFirstDayEver = DailyPrefs::LoadDaysLogged() == 0;
    int daysLogged = DailyPrefs::LoadDaysLogged() + 1;
    CountDayInARow(now);
    // Uses the count before a new loop can set it back to 1; afterwards only the first day's
    // reward would be looked at.
    OpenDinoIfReached(daysLogged);
    // The first day ever begins the first loop; each later one begins once every day of the last has been claimed.
    if (isFirstDayEver || IsEverythingClaimed()) {
        DailyRewardsPrefs::StartNewLoop();
        // With 6 stored, today is day 7; if everything was claimed before, day 1 is stored
        // instead. While a reward is left unclaimed the count keeps rising.
        daysLogged = 1;
    }
    DailyPrefs::SaveDaysLogged(daysLogged);
    // Saved at the end, since CountDayInARow needs the previous date.
    DailyPrefs::SaveLastLogInDate(now);

    _dailyRewardPopUpContext->ShowWarning(true);
    // Without a popup controller in the context the warning alone tells of the new day.
    if (PopUpController* popUps = ContextHUB<PopUpController>::TryGet()) {
        popUps->AddPopUpToTempStack({PopUpPriority::Daily, [context = _dailyRewardPopUpContext] { context->Open(); }});
    }
}

// Clears the claims and goes back to day 1, but keeps the streak and the last login date, so the
// next new day counts as day 2.
void DailyLogInChecker::ResetDaily() {
    DailyRewardsPrefs::SaveStates({});
    DailyPrefs::SaveDaysLogged(1);
    _dailyRewardPopUpContext->ShowWarning(DailyRewardsPrefs::GetIsRewardNotClaimed());
}

}  // namespace nebrix
