/*
 * Runs the payout as one routine, started by FinishAdditionalZints. The balance is credited in
 * full before the first icon flies, so the icons only move the displayed numbers: as each one is
 * destroyed, the top bar's figure rises and the HUD's counter falls. FadeWithLoader stops the
 * payout, while ADD_TIME and a reset stop all routines and make the counter visible again.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/economy/currencies/money.h"
#include "game/hud/coins/additional_zint_control.h"
#include "game/hud/coins/coin_counter.h"
#include "game/match/reset/resettable.h"
#include "game/ui/top_bar/counters.h"
#include "game/ui/top_bar/move_money_to_top_bar.h"
#include "game/ui/top_bar/top_bar_view.h"

namespace nebrix {

constexpr float kFadeSeconds = 0.4f;

/// On the HUD's coin counter: pays the coins of a story match when it has ended, flies them to the top bar, and
/// then fades out with the boosters' counter below it, leaving the results to themselves.
class CollectAdditionalZints final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("zintIco", _zintIco);
        fields.Required("counterLabel", _counterLabel);
    }

    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 0; }

    void ResetActor() override {
        StopAllRoutines();
        // Pickups still flying are destroyed without Finish, so they add nothing to the counter of
        // the next match.
        for (auto* pickup : node().GetAllInChildren<AdditionalZintControl>()) pickup->node().Destroy();
        Reappear();
    }

    void PostResetActor() override { CoinCounter::Write(*_counterLabel, 0); }

private:
    void OnStart() override {
        // Free play pays coins of its own.
        Messenger::AddListener(GameEvents::FinishAdditionalZints, this, [this] {
            // The handle is kept so that FadeWithLoader can stop this routine alone.
            if (!ApplicationController::isDzen) _collectRoutine = StartRoutine(Collect());
        });
        Messenger::AddListener(GameEvents::FadeWithLoader, this, [this] { _collectRoutine.Stop(); });
        // The match's total has held these coins since they were picked up.
        Messenger::AddListener(GameEventsBoosters::ADD_TIME, this, [this] {
            StopAllRoutines();
            CoinCounter::Write(*_counterLabel, 0);
            Reappear();
        });
    }

    // Brings the counter back after a payout that was finished or cut short.
    void Reappear() {
        _iconsInFlight = 0;
        engine::CanvasGroup& group = node().Require<engine::CanvasGroup>();
        // A fade still running would pull the alpha back down to 0, so it is ended before the
        // alpha is set.
        engine::Tween::KillAllOf(group);
        group.SetAlpha(1);
    }

    engine::Routine Collect() {
        co_await engine::RealSeconds(1);
        // Makes pickups still in flight finish at once, so that the counter read further down
        // includes them.
        Messenger::Broadcast(GameEvents::CountZints);
        TopBarView* topBar = ApplicationController::topBar.get();
        // The coin balance is brought up only if the top bar does not show it permanently.
        if (topBar && !Has(topBar->staticState(), TopBarState::SoftMoney))
            topBar->SetTempState(TopBarState::SoftMoney, false);

        SoftMoney& coins = Money::softMoney();
        // The old balance must be read before Add, because the difference between the two is what
        // the icons share out. With 100 coins and 40 earned, the display starts at 100 and the
        // portions divide 40.
        _displayedZintsCount = coins.count();
        coins.Add(LocalInformation::localZints);

        const CoinCounter::Flight flight = CoinCounter::PlanFlight(CoinCounter::Read(*_counterLabel));
        // An empty counter sends no icons, though the balance has been credited all the same.
        if (flight.icons > 0) {
            const AsyncCancellation animation = coins.StartCollectAnimation();
            Display(animation);
            // Two amounts are split over the same icons: the rise of the balance into portions,
            // and the counter's number into equal steps. For a counter of 40 there are 20 icons,
            // each taking 2 off it.
            for (const int portion : SoftMoney::CreateZints(flight.icons, coins.count() - _displayedZintsCount)) {
                LaunchIcon(portion, flight.countInOneZint, animation);
                co_await engine::RealSeconds(0.05f);
            }
        }
        Messenger::Broadcast(GameEvents::UpdatePrice);
        // Waits for the last icon, so the counter does not fade while its number is still falling.
        co_await engine::Until([this] { return _iconsInFlight <= 0; });
        node().Require<engine::CanvasGroup>().Fade(0, kFadeSeconds).Unscaled();
    }

    void LaunchIcon(int portion, int counterStep, const AsyncCancellation& animation) {
        auto& icon = ApplicationController::prefabs().zint.Instantiate(node()).Require<MoveMoneyToTopBar>();
        icon.node().SetPosition(_zintIco->position());
        icon.SetIsRandomizePosition(false);
        // Counted up before the icon is shown and down when it is destroyed, which is what Collect
        // waits for.
        ++_iconsInFlight;
        // The portion, the step and the animation token are captured by copy, since this runs long
        // after LaunchIcon has returned.
        icon.SetOnDestroy(engine::WhileAlive(this, [=, this] {
            --_iconsInFlight;
            _displayedZintsCount += portion;
            Display(animation);
            // Rounded steps can exceed what is left: 31 coins make 16 icons of 2, and the last one
            // would reach -1. CoinCounter::Write holds it at 0.
            CoinCounter::Add(*_counterLabel, -counterStep);
            AudioSystem::Play(AudioSystem::ui().collectZint);
        }));
        icon.Show();
    }

    // Once the animation is cancelled, the top bar is no longer written to, although the arriving
    // icons go on updating _displayedZintsCount.
    void Display(const AsyncCancellation& animation) const {
        if (!animation.isCancel() && GameEvents::AddAdditionalZint)
            GameEvents::AddAdditionalZint->DisplayZints(_displayedZintsCount);
    }

    engine::Ref<engine::Node> _zintIco;
    engine::Ref<engine::Label> _counterLabel;
    engine::RoutineHandle _collectRoutine;
    /// What the top bar shows while icons are under way.
    int _displayedZintsCount = 0;
    int _iconsInFlight = 0;
};

ENGINE_COMPONENT(CollectAdditionalZints);

}  // namespace nebrix
