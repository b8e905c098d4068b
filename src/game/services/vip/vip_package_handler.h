#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"
#include "game/services/vip/vip_package_data.h"

namespace nebrix {

class BuyHandler;

/// The VIP package: bought once, it gives a reward of five cards and a try of the VIP mode on each of fifteen days.
/// A day never passes while its reward is unclaimed. All its state lies in the preferences.
class VIPPackageHandler {
public:
    static constexpr int DAYS_COUNT = 15;
    static constexpr int VIP_DAILY_REWARDS_COUNT = 5;
    static constexpr int skinId = 11;

    static VIPPackageHandler& Instance();
    /// The player bought the product by itself, and so has a daily compensation for it rather than get it again. What
    /// they have another way, by play, a reward or inside a pack, the package gives again; freedom from advertisements
    /// then turns into its gems.
    static bool IsOwnedForThePackage(const BuyHandler& product);

    engine::Signal<> onPurchase;
    engine::Signal<> onNextDay;
    /// The day change that ends the package.
    engine::Signal<> onLastDay;
    /// A refund took the package back, with its days and tries.
    engine::Signal<> onWithdrawn;
    /// Every second while the package runs, with the time to midnight.
    engine::Signal<engine::TimeSpan> onTimeToNextDay;

    /// At start-up.
    void Init();
    /// The grant of a purchase; nothing the second time.
    void Activate();
    /// As if it had never been bought.
    void Withdraw();
    /// A refund under `refundedProductId` left the content, a product by name, to purchases still held. When that
    /// leaves it to the package alone, which gave daily gems for it instead, those gems stop from the next reward on;
    /// the gems already claimed stay, as what has been spent cannot come back.
    void OnRefundLeft(const std::string& content, std::string_view refundedProductId);
    void OnNextDay();

    bool isPurchased() const;
    /// Bought, and not yet ended.
    bool isActive() const;
    int currentDay() const;
    bool IsHaveNextDay() const { return currentDay() < DAYS_COUNT; }
    /// What was bought; before that, what a purchase would give now.
    VIPPackageData LoadPurchasedPackData() const;

    int modeTriesCount() const;
    void AddModeTry();
    void ReduceModeTry();

    bool isHaveDailyReward() const;
    /// How many cards of the pending reward have been granted.
    int claimedCards() const;
    /// The last card ends the reward.
    void OnClaimedCard();

private:
    void BeginDay();
    engine::Routine WatchDays();

    engine::RoutineHandle _dayTimer;
};

}  // namespace nebrix
