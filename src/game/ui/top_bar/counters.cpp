/*
 * Shows the player's money and stars in labels. While enabled, a money counter listens to its
 * currency, whose changes rewrite the label, and to one bus event, which starts its animation. The
 * star counters listen to nothing and read their number when they are enabled or given a location.
 */
#include "game/ui/top_bar/counters.h"

#include "engine/scene/scenes.h"
#include "engine/tween/motions.h"
#include "engine/ui/label.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/economy/currencies/money.h"
#include "game/economy/currencies/stars.h"
#include "game/progression/store/maps_data_base.h"

namespace nebrix {
namespace {

void Write(const engine::Component& counter, const engine::FormatArgument& value) {
    counter.node().Require<engine::Label>().SetText(value.ToText());
}

/// All the player's stars.
class ShowStarsCount final : public engine::Component {
    void OnEnable() override { Write(*this, Stars::global().count()); }
};

}  // namespace

ENGINE_COMPONENT(ShowZints);
ENGINE_COMPONENT(ShowHardMoney);
ENGINE_COMPONENT(ShowCurrentLocationStarsCount);
ENGINE_COMPONENT(ShowStarsCount);

std::string FormatMoney(int count) {
    if (count < 1'000'000) return engine::ToText(count);
    // Rounds in tenths of a million, halves to the even one: 1,250,000 gives 12.5, then 12 and
    // 1.2M, while 1,350,000 gives 13.5, then 14 and 1.4M.
    return engine::Format("{0}M", engine::RoundHalfEven(count / 100'000.0) / 10);
}

MoneyCounter::MoneyCounter(Event<> cue) : _cue(cue) {}

void MoneyCounter::Display(int count) {
    Write(*this, FormatMoney(count));
}

void MoneyCounter::OnEnable() {
    ListenForCue();
    // The top bar outlives the scenes, and its listeners on the bus do not.
    engine::Scenes::onUnloaded().Connect(this, &MoneyCounter::ListenForCue);
    currency().onUpdateCount.Connect(this, &MoneyCounter::UpdateView);
    // Catches up with changes missed while the counter was disabled.
    Display(currency().count());
}

void MoneyCounter::OnDisable() {
    // The listener may already have gone with an unloaded scene, hence the Try.
    Messenger::TryRemoveListener(_cue, this, &MoneyCounter::OnCue);
    engine::Scenes::onUnloaded().Disconnect(this);
    currency().onUpdateCount.Disconnect(this);
}

void MoneyCounter::ListenForCue() {
    Messenger::AddListener(_cue, this, &MoneyCounter::OnCue);
}

ShowZints::ShowZints() : MoneyCounter(GameEvents::BounceZints) {}

void ShowZints::OnCreate() {
    GameEvents::AddAdditionalZint = this;
}

Currency& ShowZints::currency() const {
    return Money::softMoney();
}

void ShowZints::Bounce() {
    engine::Node& cell = *node().parent();
    // A cue during a bounce is dropped, since a second one would start from a half-grown cell and
    // return to that size.
    if (engine::Tween::IsAnimating(cell)) return;
    // The loops must be even: up, down, up, down ends at the original scale, an odd number at
    // 1.15.
    ScaleTo(cell, 1.15f, 0.2f).Ease(engine::Ease::OutQuart).Loops(4, engine::LoopType::Yoyo).Unscaled();
}

ShowHardMoney::ShowHardMoney() : MoneyCounter(GameEvents::CountHardAnim) {}

void ShowHardMoney::OnCreate() {
    GameEvents::showHardMoney = this;
}

Currency& ShowHardMoney::currency() const {
    return Money::hardMoney();
}

void ShowHardMoney::UpdateView(int count) {
    // A running count-up would write its older numbers over the new balance.
    _countAnim.Stop();
    Display(count);
}

void ShowHardMoney::CountAnim() {
    _countAnim.Stop();
    _countAnim = StartRoutine(CountUp());
}

engine::Routine ShowHardMoney::CountUp() {
    int64_t shown = Money::hardMoney().count();
    co_await engine::RealSeconds(1);

    const int64_t balance = Money::hardMoney().count();
    // Up to 100 gems count one by one, more in about 50 steps: 5000 go by 100. A gain of 101 goes
    // by 2 and overshoots to 102, which the write after the loop corrects. If the balance fell or
    // stayed, the loop is skipped.
    const int64_t step = balance - shown > 100 ? (balance - shown) / 50 : 1;
    while (shown < balance) {
        Write(*this, shown += step);
        co_await engine::RealSeconds(0.01f);
    }
    Write(*this, balance);
    Messenger::Broadcast(GameEvents::UpdatePrice);
}

void ShowCurrentLocationStarsCount::SetLocationCount(int mapId) {
    Write(*this, Stars::location().GetCount(mapId));
}

void ShowCurrentLocationStarsCount::OnEnable() {
    SetLocationCount(MapsDataBase::currentMap);
}

}  // namespace nebrix
