/*
 * Runs the VIP package from its purchase to its last day or its refund, with its state kept in the
 * preferences so that it outlives a restart. Activate gives the contents, notes them for a later
 * refund, stores the amounts and begins day 1. A routine then watches the calendar and begins the
 * next day, but holds it back while a reward is unclaimed. Withdraw clears the stored state and
 * tells the listeners.
 */
#include "game/services/vip/vip_package_handler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/text_format.h"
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
/// The products that the player owned at the purchase, which the daily gems include a compensation for. A package
/// bought by an earlier version of the game has none noted, and keeps its daily gems as they were stored.
constexpr std::string_view kCompensated = "vipPackCompensatedProducts";
constexpr std::string_view kProductName = "VIP";
constexpr char kCompensatedSeparator = ',';

constexpr float kRetrySeconds = 30;

const VIPPackageParameters& Parameters() {
    return VIPPackageParameters::LoadFromResources();
}

void SaveLastRewardTime() {
    Prefs().SetString(kLastRewardTime, DateTimeExtension::ToXMLString(Clock::Now()));
}

std::vector<std::string> LoadCompensated() {
    // Splitting can leave empty pieces; without them, a missing key reads as an empty list.
    std::vector<std::string> products = engine::Split(Prefs().GetString(kCompensated), kCompensatedSeparator);
    std::erase(products, std::string());
    return products;
}

void SaveCompensated(const std::vector<std::string>& products) {
    std::string text;
    for (const std::string& product : products) {
        if (!text.empty()) text += kCompensatedSeparator;
        text += product;
    }
    Prefs().SetString(kCompensated, text);
}

bool HasDayChanged() {
    const auto last = DateTimeExtension::TryConvertToDateTime(Prefs().GetString(kLastRewardTime));
    // A missing or unreadable time is replaced by the present one and counts as no change. Without
    // the save there would be nothing to compare with, and the answer would stay false.
    if (!last) SaveLastRewardTime();
    return last && DateTimeExtension::IsNextDay(Clock::Now(), *last);
}

class BuyVIPPackageHandler final : public BuyHandler {
    bool IsPurchased() const override { return VIPPackageHandler::Instance().isPurchased(); }
    void Withdraw() override { VIPPackageHandler::Instance().Withdraw(); }
    std::vector<std::string> OlderContent() const override { return {name()}; }

    bool Grant(bool) override {
        // Noted only while the package is not yet owned, since Activate then does nothing for a
        // second grant. The check must come before Activate, which sets the flag that it reads.
        if (!IsPurchased()) PurchaseGrant::NoteContent(name());
        VIPPackageHandler::Instance().Activate();
        return true;
    }
};
ENGINE_RECORD_AS(BuyVIPPackageHandler, "BuyVIPPackage");

}  // namespace

bool VIPPackageHandler::IsOwnedForThePackage(const BuyHandler& product) {
    return product.IsPurchased();
}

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
    // Must be read before the loop below. Products that the loop gives would otherwise count as
    // owned already, and raise the daily gems as well.
    const VIPPackageData data = LoadPurchasedPackData();
    // The old maximum is noted ahead of the change; read afterwards, it would be the package's
    // own.
    if (GameEnergy::IsEnable()) PurchaseGrant::NoteMaxEnergyBefore(EnergyPrefs::getMaxEnergy());
    GameEnergy::ChangeMaxEnergy(data.onBuyMaxEnergy);
    std::vector<std::string> compensated;
    for (const auto& [product, compensation] : Parameters().everyDayCompensation) {
        // What only another purchase gave, the package holds too, so that a refund of that purchase leaves it.
        BuyHandler& handler = BuyHandler::Named(product);
        if (IsOwnedForThePackage(handler)) {
            handler.NoteGiven();
            compensated.push_back(product);
        } else {
            handler.Purchase(false);
        }
    }
    Money::softMoney().Add(data.onBuyZintsCount);
    PurchaseGrant::NoteCoins(data.onBuyZintsCount);

    // The amounts are stored ahead of the purchase flag, because from that flag on
    // LoadPurchasedPackData reads them from the text. Both flags must be set before Init, whose
    // routine ends at once when the package is not active.
    Prefs().SetString(kPackData, data.ToText());
    SaveCompensated(compensated);
    Prefs().SetBool(kIsPurchased, true);
    Prefs().SetBool(kIsActive, true);
    Prefs().SetInt(kCurrentDay, 1);
    BeginDay();
    onPurchase.Emit();
    Init();
}

void VIPPackageHandler::Withdraw() {
    _dayTimer.Stop();
    for (const std::string_view key : {kIsPurchased, kIsActive, kCurrentDay, kPackData, kCompensated, kLastRewardTime,
                                       kModeTries, kHasDailyReward, kClaimedCards})
        Prefs().DeleteKey(key);
    // Emitted after the keys are gone, so that listeners such as the shop read a state without the
    // package. Activate can then run again, as it turns back only while the purchase flag is set.
    onWithdrawn.Emit();
}

// When a product is refunded, its compensation leaves the daily gems, provided it was noted at the
// purchase of the package.
void VIPPackageHandler::OnRefundLeft(const std::string& content, std::string_view refundedProductId) {
    std::vector<std::string> compensated = LoadCompensated();
    if (!isPurchased() || std::ranges::find(compensated, content) == compensated.end()) return;
    // Still owned besides the package, by another purchase, the compensation is still due.
    const std::string& packageProductId = BuyHandler::Named(kProductName).productId();
    if (BuyHandler::IsHeldByPurchase(content, refundedProductId, packageProductId)) return;
    // Taken off the list so that a second call for the same product does not subtract again.
    std::erase(compensated, content);
    VIPPackageData data = LoadPurchasedPackData();
    const int* compensation = Parameters().everyDayCompensation.Find(content);
    // With 5 stored gems and a compensation of 2, 3 remain. The compensation comes from the
    // present design and may exceed what was stored, hence the floor of 0; a product that the
    // design no longer lists takes off nothing.
    data.everyDayHardZintsCount = std::max(data.everyDayHardZintsCount - (compensation ? *compensation : 0), 0);
    Prefs().SetString(kPackData, data.ToText());
    SaveCompensated(compensated);
}

void VIPPackageHandler::OnNextDay() {
    BeginDay();
    if (IsHaveNextDay()) {
        Prefs().SetInt(kCurrentDay, currentDay() + 1);
        onNextDay.Emit();
    } else {
        // Only the active flag falls. The package stays purchased, so a reward still waiting can
        // be claimed.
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

// Looks once a second for a change of day. Since BeginDay stores the present time, an absence of
// several days moves the count by one day at most.
engine::Routine VIPPackageHandler::WatchDays() {
    while (isActive()) {
        if (!HasDayChanged()) {
            // The time left until midnight by this clock: at 21:00 it is three hours.
            onTimeToNextDay.Emit(engine::TimeSpan::FromDays(1) - Clock::Now().timeOfDay());
            co_await engine::RealSeconds(1);
        } else if (isHaveDailyReward()) {
            co_await engine::RealSeconds(kRetrySeconds);
        } else {
            // No wait is needed here: the new day has stored its time, so the next turn either
            // finds no change and waits, or finds the package inactive and ends.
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
        // With 3 daily gems in the design and one owned product worth 2 more, the offer shows 5.
        if (IsOwnedForThePackage(BuyHandler::Named(product))) data.everyDayHardZintsCount += compensation;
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
    // From 0 this stores -1, which modeTriesCount reads as 0, so the next AddModeTry still gives
    // 1.
    Prefs().SetInt(kModeTries, modeTriesCount() - 1);
}

bool VIPPackageHandler::isHaveDailyReward() const {
    return isPurchased() && Prefs().GetBool(kHasDailyReward);
}

int VIPPackageHandler::claimedCards() const {
    // The daily window uses this as an index into its cards, so it stops at the last one even when
    // the stored count has reached the full number.
    return std::clamp(Prefs().GetInt(kClaimedCards), 0, VIP_DAILY_REWARDS_COUNT - 1);
}

void VIPPackageHandler::OnClaimedCard() {
    const int claimed = claimedCards() + 1;
    Prefs().SetInt(kClaimedCards, claimed);
    // With five cards, the last claim makes 4 + 1 = 5 and ends the day's reward. The stored 5
    // stays, read as 4, until BeginDay sets it to 0.
    if (claimed == VIP_DAILY_REWARDS_COUNT) Prefs().SetBool(kHasDailyReward, false);
}

}  // namespace nebrix
