/*
 * Keeps the two money balances, each created on first use and read from the preferences. Changes
 * go through Publish, which stores the count and then tells the listeners. The currencies add
 * their own side effects around it, such as achievements, price updates and the skins button's
 * hint.
 */
#include "game/economy/currencies/money.h"

#include <algorithm>
#include <climits>

#include "engine/host/application.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/remote/rs_controller.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/skins/ui/skins_button_hint_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

constexpr int DEFAULT_ZINTS_COUNT = 100;

}  // namespace

AsyncCancellation CollectAnimation::Start() {
    _token.Cancel();
    return _token = AsyncCancellation();
}

// The key is held as a view, so its text must outlive the balance.
Currency::Currency(std::string_view key, int defaultCount)
    : _key(key), _count(platform::Prefs().GetInt(key, defaultCount)) {}

int ClampedSum(int count, int64_t amount) {
    // The sum is made in 64 bits, so INT_MAX plus 1 can be clamped back to INT_MAX instead of
    // overflowing.
    return static_cast<int>(std::clamp<int64_t>(count + amount, INT_MIN, INT_MAX));
}

int Currency::CountPlus(int64_t amount) const {
    return ClampedSum(count(), amount);
}

void Currency::Publish(int count) {
    // Icons still on their way would count the label up from a balance that is gone, such as after a refund.
    if (count < _count) _collectAnimation.Stop();
    _count = count;
    platform::Prefs().SetInt(_key, count);
    // Emitted even when the count is unchanged, which UpdateViews relies on to refresh the labels.
    onUpdateCount.Emit(count);
}

SoftMoney::SoftMoney() : Currency(PlayerPrefsController::Zints, DEFAULT_ZINTS_COUNT) {}

std::vector<int> SoftMoney::CreateZints(int portions, int total) {
    // 10 over 3 icons gives 4, 3, 3; 2 over 5 gives 2, 0, 0, 0, 0. No portions give an empty list
    // and avoid dividing by zero.
    if (portions <= 0) return {};
    std::vector<int> zints(static_cast<size_t>(portions), total / portions);
    zints.front() += total % portions;
    return zints;
}

void SoftMoney::Spend(int amount) {
    // Widened before negation, because negating INT_MIN as an int would overflow.
    Publish(CountPlus(-int64_t{amount}));
    AchievementController::OnSpendZints(amount);
}

void SoftMoney::SetAmount(int amount) {
    Publish(amount);
    SkinsButtonHintController::UpdateRegistered();
}

HardMoney::HardMoney()
    : Currency(PlayerPrefsController::HardMoney, RSPrefs::GetInt(RemoteKeysContainer::defaultHardMoneyCount)) {}

void HardMoney::SetAmount(int amount) {
    Publish(amount);
    // Comes after Publish, so receivers see the new balance.
    Messenger::Broadcast(GameEvents::UpdatePrice);
    SkinsButtonHintController::UpdateRegistered();
}

SoftMoney& Money::softMoney() {
    static engine::UntilShutdown<SoftMoney> money;
    return money.Get();
}

HardMoney& Money::hardMoney() {
    static engine::UntilShutdown<HardMoney> money;
    return money.Get();
}

}  // namespace nebrix
