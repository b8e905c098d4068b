/*
 * Reads and writes the log-in calendar's progress in the platform preferences: the last log-in
 * date, the day counters, the loop counter and one state per reward. Counters are clamped whenever
 * they are read, and the reward states are kept together as one small XML text that is read as a
 * whole or not at all. Nothing is cached here, so each load reflects the latest save.
 */
#include "game/economy/calendar/daily_prefs.h"

#include "engine/base/xml.h"
#include "game/core/time/time_texts.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using calendar::RewardState;
using platform::Prefs;

constexpr std::string_view LAST_LOG_IN_DATE = "Daily_LastLogInDate";
constexpr std::string_view DAYS_LOGGED = "Daily_DaysLogged";
constexpr std::string_view DAYS_LOGGED_IN_A_ROW = "Daily_DaysLoggedInARow";
constexpr std::string_view REWARDS_LOOP = "Daily_RewardsLoop";
constexpr std::string_view REWARD_STATUSES = "Daily_ClaimStatuses";
constexpr const char* ROOT = "RewardsRoot";
constexpr const char* REWARDS_COUNT = "Count";
constexpr const char* REWARD = "Reward";

/// More days than a lifetime has; it keeps sums of a damaged value from overflowing.
constexpr int kMostDays = 1'000'000;

// Brings a stored number into 0 to kMostDays on reading: -5 reads as 0, and 2,000,000 as
// 1,000,000.
int LoadCount(std::string_view key) {
    return std::clamp(Prefs().GetInt(key), 0, kMostDays);
}

// Saving and loading must build the same name: index 0 gives "Reward_0", which holds day 1.
std::string ElementName(size_t index) {
    return engine::Format("{0}_{1}", REWARD, index);
}

}  // namespace

// Text that does not convert to a date yields the default DateTime.
engine::DateTime DailyPrefs::LoadLastLogInDate() {
    return DateTimeExtension::TryConvertToDateTime(Prefs().GetString(LAST_LOG_IN_DATE)).value_or(engine::DateTime());
}

void DailyPrefs::SaveLastLogInDate(engine::DateTime date) {
    Prefs().SetString(LAST_LOG_IN_DATE, DateTimeExtension::ToXMLString(date));
}

int DailyPrefs::LoadDaysLogged() {
    return LoadCount(DAYS_LOGGED);
}

void DailyPrefs::SaveDaysLogged(int days) {
    Prefs().SetInt(DAYS_LOGGED, days);
}

int DailyPrefs::LoadDaysLoggedInARow() {
    return LoadCount(DAYS_LOGGED_IN_A_ROW);
}

void DailyPrefs::SaveDaysLoggedInARow(int days) {
    Prefs().SetInt(DAYS_LOGGED_IN_A_ROW, days);
}

DailyRewardsPrefs::States DailyRewardsPrefs::LoadStates() {
    const auto root = engine::XmlElement::Parse(Prefs().GetString(REWARD_STATUSES));
    States states;
    // The next element's index is the number of states read so far. With a count of 3 but no
    // "Reward_2", the third pass gets -1 and the whole result is empty, so callers never see a
    // partial list.
    for (int left = root ? root->Int(REWARDS_COUNT).value_or(0) : 0; left > 0; --left) {
        const engine::XmlElement* element = root->Child(ElementName(states.size()));
        const int value = element ? engine::ParseInt(element->text).value_or(-1) : -1;
        if (value < 0 || value > static_cast<int>(RewardState::Claimed)) return {};
        states.push_back(static_cast<RewardState>(value));
    }
    return states;
}

void DailyRewardsPrefs::SaveStates(const States& states) {
    engine::XmlElement root{ROOT};
    root.Set(REWARDS_COUNT, states.size());
    for (size_t i = 0; i < states.size(); ++i) {
        root.children.push_back({.name = ElementName(i), .text = engine::ToText(static_cast<int>(states[i]))});
    }
    Prefs().SetString(REWARD_STATUSES, root.ToString());
}

// Leaves the day counters and the last date as they are.
void DailyRewardsPrefs::StartNewLoop() {
    Prefs().SetInt(REWARDS_LOOP, LoadCount(REWARDS_LOOP) + 1);
    SaveStates({});
}

bool DailyRewardsPrefs::GetIsRewardNotClaimed() {
    const States states = LoadStates();
    // With no states stored, nothing can be marked claimed, so one counted day is enough.
    if (states.empty()) return DailyPrefs::LoadDaysLogged() > 0;
    // Later days are left out because their rewards cannot be claimed yet. If the day count
    // exceeds the list, take() stops at the list's end.
    return std::ranges::any_of(states | std::views::take(DailyPrefs::LoadDaysLogged()),
                               [](RewardState state) { return state != RewardState::Claimed; });
}

}  // namespace nebrix
