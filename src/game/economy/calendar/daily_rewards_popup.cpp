/*
 * Shows the log-in calendar and records claims. Opening it loads the stored states, creates the
 * missing cells, brings states and looks up to the present day, and plays a wave across the grid.
 * A claim comes back from a cell's signal, changes that day's state, and passes through the same
 * update, which also saves.
 */
#include "game/economy/calendar/daily_rewards_popup.h"

#include "engine/base/text_format.h"
#include "engine/ui/layout/grid_layout.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/calendar/daily_reward_cell.h"
#include "game/economy/calendar/daily_rewards_base.h"
#include "game/economy/rewards/kinds/unlock_bonuses.h"
#include "game/ui/menus/skins_menu_context.h"
#include "game/ui/rate_us/rate_us_controller.h"

namespace nebrix {
namespace {

using calendar::RewardState;

constexpr int kWeek = 7;
constexpr int kSpecialRateUsScore = 3;
constexpr float kWaveStepSeconds = 0.05f;

const DailyRewardsBase& Base() {
    return DailyRewardsBase::LoadFromResources();
}

}  // namespace

ENGINE_COMPONENT(DailyRewardsPopup);

bool DailyRewardsPopup::IsEnabled() {
    return RSController::RSGetRemoteBool(RemoteKeysContainer::isDailyRewardsEnabled);
}

void DailyRewardsPopup::Describe(engine::Fields& fields) {
    fields.Required("grid", _grid);
    fields.Required("normalCell", _normalCell);
    fields.Required("specialCell", _specialCell);
    fields.Operation("Hide", this, &DailyRewardsPopup::Hide);
}

// The order matters: the states must be loaded before UpdateVisual saves them again, and the cells
// must exist because UpdateVisual sizes the states by them.
void DailyRewardsPopup::OpenWithDays(int days) {
    if (!IsEnabled()) return;
    _daysAmount = days;
    _states = DailyRewardsPrefs::LoadStates();
    node().SetActive(true);
    CreateCells();
    UpdateVisual();
    StartRoutine(BounceWave());
}

void DailyRewardsPopup::CreateCells() {
    // Starts after the cells already made, so reopening neither duplicates a cell nor connects its
    // signal twice.
    for (int day = static_cast<int>(_cells.size()) + 1; day <= std::ssize(Base().bonuses); ++day) {
        DailyRewardCell& cell = (Base().IsSpecial(day) ? _specialCell : _normalCell).Instantiate(_grid->node());
        cell.node().SetName(engine::Format("Day{0}", day));
        cell.onClaim.Connect(this, [this, day] { OnClaim(day); });
        _cells.emplace_back(cell);
    }
}

void DailyRewardsPopup::UpdateVisual() {
    // The last day of the week shown unfaded: 3 days give 7, and 10 days give 14.
    const int lastUnfadedDay = _daysAmount / kWeek * kWeek + kWeek;
    // Fits the loaded list to the calendar: new days start closed, and surplus entries are
    // dropped.
    _states.resize(_cells.size(), RewardState::Closed);
    for (int day = 1; day <= std::ssize(_cells); ++day) {
        RewardState& state = _states[day - 1];
        // On day 3, days 1 and 2 become Available and day 3 Today, unless already claimed; later
        // days keep their state. Yesterday's Today thus turns into Available.
        if (state != RewardState::Claimed && day <= _daysAmount)
            state = day < _daysAmount ? RewardState::Available : RewardState::Today;
        _cells[day - 1]->Show(day, *Base().bonuses[day - 1], state, day > lastUnfadedDay);
    }
    DailyRewardsPrefs::SaveStates(_states);
}

void DailyRewardsPopup::OnClaim(int day) {
    if (Base().IsSpecial(day)) RateUsController::AddRateUsScore(kSpecialRateUsScore);
    _states[day - 1] = RewardState::Claimed;
    // Saves the claim before onClaim is emitted, so listeners that read the stored states already
    // find it there.
    UpdateVisual();
    onClaim.Emit();
    SkinsMenuContext* skins = SkinsMenuContext::OfScene();
    if (skins && dynamic_cast<const BonusOpenSkin*>(&*Base().bonuses[day - 1])) {
        skins->GetMenu().Show();
        Hide();
    }
    AchievementController::OnClaimDailyReward(day);
}

engine::Routine DailyRewardsPopup::BounceWave() {
    // At least one column, since the row count divides by it.
    const int columns = std::max(_grid->settings().columns, 1);
    const int rows = static_cast<int>(_cells.size()) / columns;
    for (const auto& cell : _cells) cell->SetButtonEffectsEnabled(false);
    for (int step = 0; step < columns + rows - 1; ++step) {
        // Each step punches one diagonal, where row plus column equals step. With 7 columns and 4
        // rows, step 2 punches cells 2, 8 and 14. The bounds keep both row and column inside the
        // grid's full rows.
        for (int row = std::max(0, step - columns + 1); row <= std::min(step, rows - 1); ++row) {
            _cells[row * columns + step - row]->PunchOnce();
        }
        co_await engine::RealSeconds(kWaveStepSeconds);
    }
    for (const auto& cell : _cells) cell->SetButtonEffectsEnabled(true);
}

}  // namespace nebrix
