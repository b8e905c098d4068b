#include "game/services/vip/vip_package_handler.h"

#include "engine/base/time.h"
#include "engine/host/application.h"
#include "game/core/time/time_texts.h"
#include "game/economy/currencies/money.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/game_energy.h"
#include "game/services/shop/products/buy_handler.h"
#include "game/services/shop/products/purchase_grant.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using engine::Clock;
using platform::Prefs;

constexpr std::string_view kIsPurchased = "isPurchasedVipPackage";
constexpr std::string_view kIsActive = "isActiveVipPackage";
constexpr std::string_view kCurrentDay = "currentRewardStageVipPackage";
constexpr std::string_view kPackData = "vipPackDataPrefVipPackage";
constexpr std::string_view kLastRewardTime = "vipPackLastDailyRewardTime";
constexpr std::string_view kModeTries = "vipPackModeTriesCount";
constexpr std::string_view kHasDailyReward = "isHaveDailyReward";
constexpr std::string_view kClaimedCards = "vipPackClaimedCardsCount";

constexpr float kRetrySeconds = 30;

const VIPPackageParameters& Parameters() {
    return VIPPackageParameters::LoadFromResources();
}

void SaveLastRewardTime() {
    Prefs().SetString(kLastRewardTime, DateTimeExtension::ToXMLString(Clock::Now()));
}

bool HasDayChanged() {
    const auto last = DateTimeExtension::TryConvertToDateTime(Prefs().GetString(kLastRewardTime));
    if (!last) SaveLastRewardTime();
    return last && DateTimeExtension::IsNextDay(Clock::Now(), *last);
}

class BuyVIPPackageHandler final : public BuyHandler {
    bool IsPurchased() const override { return VIPPackageHandler::Instance().isPurchased(); }
    void Withdraw() override { VIPPackageHandler::Instance().Withdraw(); }
    std::vector<std::string> OlderContent() const override { return {name()}; }

    bool Grant(bool) override {
        if (!IsPurchased()) PurchaseGrant::NoteContent(name());
        VIPPackageHandler::Instance().Activate();
        return true;
    }
};
ENGINE_RECORD_AS(BuyVIPPackageHandler, "BuyVIPPackage");

}  // namespace

VIPPackageHandler& VIPPackageHandler::Instance() {
    static engine::UntilShutdown<VIPPackageHandler> instance;
    return instance.Get();
}

void VIPPackageHandler::Init() {
    _dayTimer.Stop();
    _dayTimer = engine::Runner::Start(WatchDays());
}

void VIPPackageHandler::Activate() {
    if (isPurchased()) return;
    const VIPPackageData data = LoadPurchasedPackData();
    if (GameEnergy::IsEnable()) PurchaseGrant::NoteMaxEnergyBefore(EnergyPrefs::getMaxEnergy());
    GameEnergy::ChangeMaxEnergy(data.onBuyMaxEnergy);
    for (const auto& [product, compensation] : Parameters().everyDayCompensation) {
        // Owned already, it is worth daily gems; and what only another purchase gave, the package holds too, so that a
        // refund of that purchase leaves it.
        BuyHandler& handler = BuyHandler::Named(product);
        if (handler.IsOwned())
            handler.NoteGiven();
        else
            handler.Purchase(false);
    }
    Money::softMoney().Add(data.onBuyZintsCount);
    PurchaseGrant::NoteCoins(data.onBuyZintsCount);

    Prefs().SetString(kPackData, data.ToText());
    Prefs().SetBool(kIsPurchased, true);
    Prefs().SetBool(kIsActive, true);
    Prefs().SetInt(kCurrentDay, 1);
    BeginDay();
    onPurchase.Emit();
    Init();
}

void VIPPackageHandler::Withdraw() {
    _dayTimer.Stop();
    for (const std::string_view key :
         {kIsPurchased, kIsActive, kCurrentDay, kPackData, kLastRewardTime, kModeTries, kHasDailyReward, kClaimedCards})
        Prefs().DeleteKey(key);
    onWithdrawn.Emit();
}

void VIPPackageHandler::OnNextDay() {
    BeginDay();
    if (IsHaveNextDay()) {
        Prefs().SetInt(kCurrentDay, currentDay() + 1);
        onNextDay.Emit();
    } else {
        Prefs().SetBool(kIsActive, false);
        onLastDay.Emit();
    }
}

void VIPPackageHandler::BeginDay() {
    AddModeTry();
    SaveLastRewardTime();
    Prefs().SetBool(kHasDailyReward, true);
    Prefs().SetInt(kClaimedCards, 0);
}

engine::Routine VIPPackageHandler::WatchDays() {
    while (isActive()) {
        if (!HasDayChanged()) {
            onTimeToNextDay.Emit(engine::TimeSpan::FromDays(1) - Clock::Now().timeOfDay());
            co_await engine::RealSeconds(1);
        } else if (isHaveDailyReward()) {
            co_await engine::RealSeconds(kRetrySeconds);
        } else {
            OnNextDay();
        }
    }
}

bool VIPPackageHandler::isPurchased() const {
    return Prefs().GetBool(kIsPurchased);
}

bool VIPPackageHandler::isActive() const {
    return isPurchased() && Prefs().GetBool(kIsActive);
}

int VIPPackageHandler::currentDay() const {
    return std::clamp(Prefs().GetInt(kCurrentDay), 0, DAYS_COUNT);
}

VIPPackageData VIPPackageHandler::LoadPurchasedPackData() const {
    if (isPurchased()) return VIPPackageData::Parse(Prefs().GetString(kPackData)).value_or(Parameters().data);
    VIPPackageData data = Parameters().data;
    for (const auto& [product, compensation] : Parameters().everyDayCompensation) {
        if (BuyHandler::Named(product).IsOwned()) data.everyDayHardZintsCount += compensation;
    }
    return data;
}

int VIPPackageHandler::modeTriesCount() const {
    return std::max(Prefs().GetInt(kModeTries), 0);
}

void VIPPackageHandler::AddModeTry() {
    Prefs().SetInt(kModeTries, engine::RoundToInt(modeTriesCount() + 1.0));
}

void VIPPackageHandler::ReduceModeTry() {
    Prefs().SetInt(kModeTries, modeTriesCount() - 1);
}

bool VIPPackageHandler::isHaveDailyReward() const {
    return isPurchased() && Prefs().GetBool(kHasDailyReward);
}

int VIPPackageHandler::claimedCards() const {
    return std::clamp(Prefs().GetInt(kClaimedCards), 0, VIP_DAILY_REWARDS_COUNT - 1);
}

void VIPPackageHandler::OnClaimedCard() {
    const int claimed = claimedCards() + 1;
    Prefs().SetInt(kClaimedCards, claimed);
    if (claimed == VIP_DAILY_REWARDS_COUNT) Prefs().SetBool(kHasDailyReward, false);
}

}  // namespace nebrix
