/*
 * Runs the buttons of the location reset menu: the reset itself, the countdown after it and the
 * advertisement that shortens the wait. Init stores the location and its star goal, then Evaluate
 * picks a state from the stored reset time and the stars, and SetState shows it and starts or
 * stops the timer. No deadline is kept: it is worked out each time from the map's last reset time,
 * so whatever changes the wait changes that stored time and then evaluates again. The reset is
 * only begun here; ProgressReset does the work once the loading screen shows.
 */
#include "game/progression/reset/location_tasks_refresh.h"

#include "engine/base/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/scenes/start_game.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/progression/reset/progress_reset.h"
#include "game/progression/reset/reset_bonus_prefs.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {
namespace {

using engine::TimeSpan;

// Never negative. With a cooldown of 8 hours, a reset at 10:00 leaves 3 hours at 15:00, while at
// 19:00 the difference of minus one hour is raised to zero, which IsCoolingDown takes as over.
TimeSpan RemainingCooldown(int mapId) {
    const refactored::MapData& map = MapsDataBase::GetMap(mapId);
    const engine::DateTime end = map.lastResetTime.value() + map.design().resetCooldowTime.timeSpan();
    return std::max(end - engine::Clock::Now(), TimeSpan());
}

bool IsCoolingDown(int mapId) {
    return RemainingCooldown(mapId) > TimeSpan();
}

void SaveLastResetTime(int mapId, engine::DateTime time) {
    MapsDataBase::GetMap(mapId).lastResetTime.SetValue(time);
    MapsDataBase::SaveMaps({});
}

// Moves the last reset back in time, which brings the end forward by the same amount. With a reset
// at 10:00, a cooldown of 8 hours and a reward of 2, the stored time becomes 08:00 and the end
// moves from 18:00 to 16:00. A reward longer than what is left simply ends the wait. If the wait
// ran out while the advertisement played, the stored time stays as it is.
void ShortenCooldown(int mapId) {
    if (!IsCoolingDown(mapId)) return;
    const refactored::MapData& map = MapsDataBase::GetMap(mapId);
    SaveLastResetTime(mapId, map.lastResetTime.value() - map.design().resetCooldownRewardTime.timeSpan());
}

}  // namespace

/// Says how much of the wait an advertisement takes away, in the largest unit that fits.
class DecreaseMapResetCooldownTimeButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("text", _text);
        fields.Required("hoursTerm", _hoursTerm);
        fields.Required("minutesTerm", _minutesTerm);
        fields.Required("secondsTerm", _secondsTerm);
    }

    // The amount may have a fraction: 90 minutes is shown as 1.5 hours, and 45 minutes, being
    // under an hour, as 45 minutes.
    void SetTime(TimeSpan time) {
        if (time.totalHours() >= 1) return Show(_hoursTerm, time.totalHours());
        if (time.totalMinutes() >= 1) return Show(_minutesTerm, time.totalMinutes());
        Show(_secondsTerm, time.totalSeconds());
    }

    void SetInteractable(bool isInteractable) { node().Require<engine::Button>().SetInteractable(isInteractable); }

private:
    void Show(const engine::Term& unit, double amount) {
        _text->SetParameter("$", fmt::format("-{0}", amount));
        _text->SetTerm(unit);
    }

    engine::Ref<engine::Label> _text;
    engine::Term _hoursTerm;
    engine::Term _minutesTerm;
    engine::Term _secondsTerm;
};
ENGINE_COMPONENT(DecreaseMapResetCooldownTimeButton);

ENGINE_COMPONENT(LocationTasksRefresh);

void LocationTasksRefresh::Describe(engine::Fields& fields) {
    fields.Required("activeButton", _activeButton);
    fields.Required("inactiveButton", _inactiveButton);
    fields.Required("cooldownButton", _cooldownButton);
    fields.Required("adButton", _adButton);
    fields.Required("starsCountText", _starsCountText);
    fields.Required("tasksCountParams", _tasksCountParams);
    fields.Required("cooldownTime", _cooldownTime);
    fields.Required("decreaseCooldownButton", _decreaseCooldownButton);
    fields.Required("decreaseCooldownInactiveButton", _decreaseCooldownInactiveButton);
    fields.Operation("RefreshLocationTasks", this, &LocationTasksRefresh::RefreshLocationTasks);
    fields.Operation("DecreaseCooldown", this, &LocationTasksRefresh::DecreaseCooldown);
}

void LocationTasksRefresh::TryGetResetBonus() {
    if (!ResetBonusPrefs::LoadIsHaveUnclaimedReward()) return;
    // Waits on until it is claimed: a game that ends while it shows offers it again.
    const int mapId = ResetBonusPrefs::LoadRewardMapId();
    BonusPopup* popup =
        mapId >= 0 ? MapsDataBase::GetMapResetBonus(mapId).ToTemplate().prototype().ShowBonusPopup(true) : nullptr;
    // Without a popup there is nothing to claim, so the flag is cleared at once; left set, it
    // would bring every later call back to this point.
    if (!popup) {
        ResetBonusPrefs::SaveIsHaveUnclaimedReward(false);
        return;
    }
    popup->AddOnClaimCallback([] { ResetBonusPrefs::SaveIsHaveUnclaimedReward(false); });
}

// The location and the goal must be set before Evaluate, which reads both. `selectCard` may be
// empty. Calling this again for another location is fine, since SetState stops the timer of the
// previous one.
void LocationTasksRefresh::Init(int mapId, std::function<void()> selectCard) {
    _selectedMapId = mapId;
    _selectedCard = std::move(selectCard);
    _goalTaskCount = MapDataExtension::GetMaxTaskCount(MapsDataBase::GetMap(mapId));
    for (const auto& label : _starsCountText) label->SetText(std::to_string(_goalTaskCount));
    _tasksCountParams->SetParameter("$", _goalTaskCount);
    Evaluate();
    BaseAnalyticsController::SendCustom("LocationTasksRefresh",
                                        {{"LocationRefresh_Action", "LocationRefresh_OpenMenu"},
                                         {"LocationRefresh_Count", ProgressReset::GoalsReached()}});
}

void LocationTasksRefresh::Evaluate() {
    IsCoolingDown(_selectedMapId) ? SetState(State::Cooldown) : EndCooldown();
}

// Serves both for a countdown that has just run out and for a location that wasn't cooling down at
// all, so the stars are checked here and not earlier. A ready location also loses its warning
// icon, as the player now has the menu open.
void LocationTasksRefresh::EndCooldown() {
    const bool isReady = Stars::location().CheckIsHave(_selectedMapId, _goalTaskCount);
    if (isReady) LocationsWarningsPrefs::SaveIsShowLocationWarningIco(_selectedMapId, false);
    SetState(isReady ? State::Active : State::Inactive);
}

void LocationTasksRefresh::SetState(State state) {
    _activeButton->SetActive(state == State::Active);
    _inactiveButton->SetActive(state == State::Inactive);
    _cooldownButton->SetActive(state == State::Cooldown);
    _adButton->SetActive(state == State::Cooldown);
    // Stopped for every state, even on the way from Cooldown to Cooldown after an advertisement;
    // otherwise the old countdown would run on beside the new one and write to the same label.
    StopCooldownTimer();
    if (state != State::Cooldown) return;

    const TimeSpan skipped = MapsDataBase::GetMap(_selectedMapId).design().resetCooldownRewardTime.timeSpan();
    _decreaseCooldownButton->SetTime(skipped);
    _decreaseCooldownButton->SetInteractable(true);
    _decreaseCooldownInactiveButton->SetTime(skipped);
    _decreaseCooldownInactiveButton->SetInteractable(false);
    StartCooldownTimer();
}

// Expects the previous timer to be stopped already, as replacing the cancellation gives up the
// means to stop it. Hours are taken from the total, so a wait of 1 day, 2 hours, 5 minutes and 9
// seconds reads 26:05:09 and not 02:05:09.
void LocationTasksRefresh::StartCooldownTimer() {
    const auto showTime = [this](TimeSpan left) {
        _cooldownTime->SetText(
            fmt::format("{:02}:{:02}:{:02}", static_cast<int>(left.totalHours()), left.minutes(), left.seconds()));
    };
    _cancellation = {};
    TimerUtility::StartTimer(RemainingCooldown(_selectedMapId), engine::WhileAlive(this, showTime),
                             engine::WhileAlive(this, [this] { EndCooldown(); }), _cancellation);
}

void LocationTasksRefresh::DecreaseCooldown() {
    // Off until the advertisement is over, so that a second press can't ask for another one
    // meanwhile.
    _decreaseCooldownButton->SetInteractable(false);
    const auto onOver = engine::WhileAlive(this, [this] {
        _decreaseCooldownButton->SetInteractable(true);
        // A disabled menu has had its timer stopped by OnDisable, and Evaluate could start it
        // again out of sight. The next Init evaluates anyway.
        if (IsLive()) Evaluate();
    });
    // The reward holds the location's id and not `this`, so it is stored for the right location
    // even if the menu has since been closed or shown for another one.
    GameADS::TryShowReward([mapId = _selectedMapId] { ShortenCooldown(mapId); }, onOver);
}

// Expects the Active state, as neither stars nor cooldown is checked again here. The order
// matters: the mark is stored first, so that a game that ends before the loading screen shows
// still finishes the reset at its next start. The reset time is saved before SetState, whose
// countdown is worked out from it. The delayed step takes the id by value and needs nothing from
// this component.
void LocationTasksRefresh::RefreshLocationTasks() {
    const int mapId = _selectedMapId;
    ProgressReset::BeginLocationReset(mapId);
    SaveLastResetTime(mapId, engine::Clock::Now());
    SetState(State::Cooldown);
    if (_selectedCard) _selectedCard();
    engine::Runner::Start(LoadScreenLink::WaitShowing([mapId] { ProgressReset::ResetLocation(mapId); }));
    StartGame::ChangeActiveMap(mapId);
}

}  // namespace nebrix
