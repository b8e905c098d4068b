/*
 * Pays out coins, gems and energy and animates the top bar to match. MoneyBonus chooses the amount
 * and the name to report, then leaves Grant and Report to the coin and gem classes; energy has its
 * own ClaimBonus. Each payout reveals its cell, reads the old balance, adds the whole amount at
 * once and only then calls FlyIn. The counter therefore trails the real balance and catches up as
 * icons arrive.
 */
#include "game/economy/rewards/kinds/currency_bonuses.h"

#include <cmath>

#include "engine/data/codecs.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/energy_view.h"
#include "game/economy/energy/game_energy.h"
#include "game/economy/rewards/bonus_extension.h"
#include "game/economy/rewards/bonuses_base.h"
#include "game/services/online/gpgs_controller.h"
#include "game/services/shop/products/purchase_grant.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/top_bar/counters.h"
#include "game/ui/top_bar/move_money_to_top_bar.h"
#include "game/ui/top_bar/top_bar_view.h"

namespace nebrix {
namespace {

using App = ApplicationController;

/// Brings the currency's cell into view, unless the lasting state has it already.
void RevealCell(TopBarState cell) {
    // Without a top bar there is nothing to reveal, and the payout goes on.
    if (!App::topBar) return;
    const TopBarState lasting = App::topBar->staticState();
    if (!Has(lasting, cell)) {
        App::topBar->SetTempState(cell, true);
    } else if (cell == TopBarState::SoftMoney) {
        App::topBar->SetTempState(lasting, false);
    } else {
        App::topBar->SetStaticState(lasting, false);
    }
}

/// Flies an icon for each portion into the top bar, whose `counter` counts up from `displayed` as they arrive.
/// The icons outlive the reward, so they share the running value among themselves.
template <class Counter>
void FlyIn(const engine::Template<>& icon, const std::vector<int>& portions, int displayed, AsyncCancellation animation,
           engine::Ref<Counter> counter, std::type_identity_t<void (Counter::*)(int)> display) {
    // The balance already includes the reward, so the counter is first set back to the old number.
    // From 100 with portions 30, 30 and 40 it reads 100, 130, 160 and 200.
    if (counter) (counter.get()->*display)(displayed);
    if (!App::topBarCanvas) return;
    const auto running = std::make_shared<int>(displayed);
    for (const int portion : portions) {
        auto& flyer = icon.Instantiate(*App::topBarCanvas).Require<MoveMoneyToTopBar>();
        flyer.SetOnDestroy([=] {
            // A balance at the end of an int counts up no further.
            *running = ClampedSum(*running, portion);
            // The sum above advances even when nothing is drawn. Icons may land in any order, as
            // each adds its own portion to the shared value.
            if (counter && !animation.isCancel()) (counter.get()->*display)(*running);
        });
        flyer.Show();
    }
}

}  // namespace

ENGINE_COMPONENT(BonusAddZints);
ENGINE_COMPONENT(BonusAddHardMoney);
ENGINE_COMPONENT(BonusEnergy);

void MoneyBonus::Describe(engine::Fields& fields) {
    AmountBonus::Describe(fields);
    fields.Optional("name", _name);
}

// Grants before it reports, because the gem report includes the balance and should already count
// this reward.
void MoneyBonus::GetBonus() {
    Grant(GetShowedAmount());
    Report("Bonus", _name.empty() ? node().name() : _name);
}

void MoneyBonus::GetMulitipliedBonus() {
    // The multiplier is looked up by the base amount but applied to the shown one, and the
    // fraction is dropped: 1.5 times 25 gives 37. An amount outside the table is granted once,
    // unmultiplied.
    Grant(static_cast<int>(TableMultiplier() * static_cast<float>(GetShowedAmount())));
    Report("BonusReward", node().name());
}

int MoneyBonus::GetCountByOpenedSkinsCount(float min, float max) const {
    const float progress = engine::InverseLerp(0, static_cast<float>(App::skinsData().skinsCount() - 1),
                                               static_cast<float>(BonusExtension::AdditionalSkinsOpened()));
    // Rounds to the nearest hundred by dividing first and multiplying after. With 11 skins and 5
    // additional ones opened, progress is 0.5; from 1 to 3 the factor is 2, so a base of 130 gives
    // 260, then 2.6, then 300. Products under 50 become 0.
    return engine::RoundToInt(engine::Lerp(min, max, progress) * static_cast<float>(amount()) / 100) * 100;
}

float MoneyBonus::TableMultiplier() const {
    return BonusAddMultipliersDataContainer::LoadFromResources().TryGetMultiplierForBonus(*this).value_or(1);
}

void BonusAddZints::AdjustAmountToSkinsOpened() {
    // Starts from the base amount each time, so calling it again does not compound the growth.
    SetAdjustedCount(BonusExtension::GetNewBonusValue(amount(), BonusExtension::AdditionalSkinsOpened()));
}

void BonusAddZints::Grant(int count) const {
    RevealCell(TopBarState::SoftMoney);
    SoftMoney& coins = Money::softMoney();
    // Has to be read before Add, as the counter starts from it.
    const int before = coins.count();
    coins.Add(count);
    PurchaseGrant::NoteCoins(count);
    GPGS_Controller::Save();
    // The icon argument follows the square root of the count, cut to a whole number: 650 coins
    // pass 25.
    FlyIn(App::prefabs().zint, SoftMoney::CreateZints(static_cast<int>(std::sqrt(count)), count), before,
          coins.StartCollectAnimation(), GameEvents::AddAdditionalZint, &ShowZints::DisplayZints);
    Messenger::Broadcast(GameEvents::UpdatePrice);
}

void BonusAddZints::Report(const std::string& event, const std::string& name) const {
    BonusExtension::Report(event, {{"Name", name}});
}

int BonusAddHardMoney::GetBonusValue() const {
    return GetShowedAmount() * BonusesBase::instance().hardToZintsExchangeRate;
}

void BonusAddHardMoney::Grant(int count) const {
    RevealCell(TopBarState::HardMoney);
    Messenger::Broadcast(GameEvents::CountHardAnim);
    HardMoney& gems = Money::hardMoney();
    const int before = gems.count();
    gems.Add(count);
    PurchaseGrant::NoteGems(count);
    GPGS_Controller::Save();
    // Passes the base amount first and the granted count second, so 10 gems claimed at a
    // multiplier of 2 pass 10 and 20.
    FlyIn(App::prefabs().gem, SoftMoney::CreateZints(amount(), count), before, gems.StartCollectAnimation(),
          GameEvents::showHardMoney, &ShowHardMoney::Display);
}

void BonusAddHardMoney::Report(const std::string& event, const std::string& name) const {
    BonusExtension::Report(event, {{"Name", name}},
                           {std::string(PlayerPrefsController::HardMoney), Money::hardMoney().count()});
}

// Energy goes by its base amount throughout: value, label and both claims ignore an adjusted
// count.
int BonusEnergy::GetBonusValue() const {
    return amount() * BonusesBase::instance().energyToZintsExchangeRate;
}

std::string BonusEnergy::CountText() const {
    return engine::Format("+{0}", amount());
}

void BonusEnergy::ClaimBonus(int count) {
    RevealCell(TopBarState::Energy);
    Messenger::Broadcast(GameEvents::CountEnergyAnim);
    // Read before AddEnergy for the same reason as the coin and gem balances. Unlike those
    // payouts, this one makes no purchase note, save call or report of its own.
    const int before = EnergyPrefs::LoadCount();
    GameEnergy::AddEnergy(count);
    FlyIn(App::prefabs().energy, SoftMoney::CreateZints(count, count), before, GameEnergy::StartCollectAnimation(),
          GameEvents::energyView, &EnergyView::UpdateText);
}

}  // namespace nebrix
