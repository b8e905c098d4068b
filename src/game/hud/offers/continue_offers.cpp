/*
 * Holds a match at time scale 0 while the player chooses between going on, for an advertisement or
 * gems, and letting the match end. ContinueOffer runs the whole exchange: enabling it freezes time
 * and starts the countdown, and each outcome then goes through Settle, which lets just the first
 * one count. Take leads to the subclass's Resume, Decline to its EndMatch. The two subclasses
 * supply the remote keys, analytics names and last count through Terms, and tell the rest of the
 * game the outcome through signals and Messenger events.
 */
#include "game/hud/offers/continue_offers.h"

#include "engine/base/time.h"
#include "engine/tween/motions.h"
#include "engine/ui/label.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/events/messenger.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/money.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/obscured_int.h"

namespace nebrix {

// The signal is a function-local static, created on the first call and shared from then on, so
// listeners can connect before an offer exists.
engine::Signal<>& ContinueOffers::onLastChanceUsed() {
    static engine::Signal<> signal;
    return signal;
}

engine::Signal<>& ContinueOffers::onAdditionalTimeUsed() {
    static engine::Signal<> signal;
    return signal;
}

/// Freezes a match that is about to be lost, and counts down while the player may pay to go on. It hides when it is
/// settled but stays in the match, which is how a match knows that the offer was made.
class ContinueOffer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("rewardButton", _rewardButton);
        fields.Required("hardButton", _hardButton);
        fields.Required("hardButtonInactive", _hardButtonInactive);
        fields.Required("priceTexts", _priceTexts);
        fields.Required("countdownText", _countdownText);
        fields.Optional("timer", _timer).Range(1);
        fields.Optional("waitingSeconds", _waitingSeconds).Range(0);
        // Only the advertisement route is bound here; each subclass binds PayHard and Decline
        // under operation names of its own.
        fields.Operation("ContinuePlay", this, &ContinueOffer::ContinuePlay);
    }

    /// After an advertisement that fails, the countdown stays stopped and the offer open.
    void ContinuePlay() {
        Report("StartAds");
        // The countdown has to stop before the advertisement starts, or it could reach Decline and
        // end the match while the player is still watching.
        _countdown.Stop();
        GameADS::TryShowReward(engine::WhileAlive(this, [this] {
            RateUsController::AddRateUsScore(-2);
            Take();
        }));
    }

    void PayHard() {
        // The settled check comes before the spending, because Take would ignore a second call
        // only after the gems were gone.
        if (_isSettled || !Money::hardMoney().CheckIsHave(_priceHard)) return;
        Money::hardMoney().Spend(_priceHard);
        Take();
    }

    void Decline() {
        // Reached from the close operation and from the end of the countdown. Unlike Take, this
        // path leaves the time scale and the music as they are.
        if (!Settle()) return;
        EndMatch();
        Report("Close");
    }

protected:
    struct Terms {
        RemoteKey priceKey;
        RemoteKey priceTypeKey;
        const char* eventName;
        const char* eventParameter;
        const char* takenValue;
        /// The last number that the countdown shows.
        int lastCount;
    };

    explicit ContinueOffer(Terms terms) : _terms(terms) {}

    void OnEnable() override {
        engine::Time::SetScale(0);
        GameControllerInstance::FadeBackMusic(false);
        Report("Open");
        // The handle is kept so that ContinuePlay can stop the countdown.
        _countdown = StartRoutine(CountDown());
    }

private:
    // The remote price type that asks for gems; with any other value the offer shows the
    // advertisement button.
    static constexpr int kPriceTypeHard = 2;

    virtual void Resume() = 0;
    virtual void EndMatch() = 0;

    void OnCreate() override {
        _priceHard = RSPrefs::GetInt(_terms.priceKey);
        const bool costsGems = RSPrefs::GetInt(_terms.priceTypeKey) == kPriceTypeHard;
        // Affordability is judged once, at creation, and picks between the live and the inactive
        // gem button; PayHard checks the balance again when it is pressed.
        const bool canAfford = Money::hardMoney().CheckIsHave(_priceHard);
        _rewardButton->SetActive(!costsGems);
        _hardButton->SetActive(costsGems && canAfford);
        _hardButtonInactive->SetActive(costsGems && !canAfford);
        for (const auto& text : _priceTexts) text->SetText(engine::ToText(static_cast<int>(_priceHard)));
    }

    engine::Routine CountDown() {
        // Each number stays up for _waitingSeconds. With the defaults, LastChance shows 5 to 1 and
        // declines after five seconds, while AdditionalTime also shows 0 and declines after six.
        for (int count = _timer; count >= _terms.lastCount; --count) {
            _countdownText->SetParameter("$", count);
            engine::PunchScale(_countdownText->node(), engine::Vec3(0.25f), 0.3f, 4).Unscaled();
            // Real seconds are needed because OnEnable set the time scale to 0; the punch above is
            // unscaled for the same reason.
            co_await engine::RealSeconds(_waitingSeconds);
        }
        Decline();
    }

    /// False when it was settled before.
    bool Settle() {
        node().SetActive(false);
        // exchange returns the old flag, so the first caller gets true and later ones false.
        // Nothing here clears the flag, so an offer can be settled once in its life.
        return !std::exchange(_isSettled, true);
    }

    void Take() {
        if (!Settle()) return;
        // Time runs again before Resume, so the subclass's listeners act in a match that is no
        // longer frozen.
        engine::Time::SetScale(1);
        Resume();
        GameControllerInstance::UnFadeBackMusic();
        Report(_terms.takenValue);
    }

    void Report(const char* what) const {
        BaseAnalyticsController::SendCustom(_terms.eventName, {{_terms.eventParameter, what}});
    }

    Terms _terms;
    engine::Ref<engine::Node> _rewardButton;
    engine::Ref<engine::Node> _hardButton;
    engine::Ref<engine::Node> _hardButtonInactive;
    std::vector<engine::Ref<engine::Label>> _priceTexts;
    engine::Ref<engine::Label> _countdownText;
    int _timer = 5;
    float _waitingSeconds = 1;

    // Read once in OnCreate, so the price on the labels is the one that PayHard charges.
    platform::ObscuredInt _priceHard = 0;
    engine::RoutineHandle _countdown;
    bool _isSettled = false;
};

/// Offered when the player's hole was eaten for good.
class LastChanceController final : public ContinueOffer {
public:
    LastChanceController()
        : ContinueOffer({RemoteKeysContainer::lastChancePriceHard, RemoteKeysContainer::lastChancePriceType,
                         "LastChance", "LastChanceEvent", "AddLife", 1}) {}

    void Describe(engine::Fields& fields) override {
        ContinueOffer::Describe(fields);
        fields.Operation("ContinueForHard", this, &ContinueOffer::PayHard);
        fields.Operation("GameOver", this, &ContinueOffer::Decline);
    }

private:
    void Resume() override {
        GameControllerInstance::WaitRespawnPlayer();
        ContinueOffers::onLastChanceUsed().Emit();
        AchievementController::OnUseLastChance();
    }

    void EndMatch() override { Messenger::Broadcast(GameEvents::PlayerEaten); }
};

/// Offered when time runs out before the main task is done.
class AdditionalTimeController final : public ContinueOffer {
public:
    AdditionalTimeController()
        : ContinueOffer({RemoteKeysContainer::additionalTimePriceHard, RemoteKeysContainer::additionalTimePriceType,
                         "AdditionalTime", "AddTimeEvent", "AddTime", 0}) {}

    void Describe(engine::Fields& fields) override {
        ContinueOffer::Describe(fields);
        fields.Required("bonusText", _bonusText);
        fields.Operation("BuyTimeForHard", this, &ContinueOffer::PayHard);
        fields.Operation("OnClose", this, &ContinueOffer::Decline);
    }

private:
    void OnEnable() override {
        // The bonus text is filled in before the base class opens the offer and starts the
        // countdown.
        _bonusText->SetParameter("$", ApplicationController::settingsContainer().AdditionalTimeBonus());
        ContinueOffer::OnEnable();
    }

    void Resume() override {
        ContinueOffers::onAdditionalTimeUsed().Emit();
        Messenger::Broadcast(GameEventsBoosters::ADD_TIME);
    }

    void EndMatch() override {
        // Refusing more time is not always a loss: the first task's state at this moment decides
        // between Winner and GameOver.
        const bool isWon = LevelDataExtension::IsFirstTaskFinished(MapsDataBase::GetCurrentLevel());
        Messenger::Broadcast(isWon ? GameEvents::Winner : GameEvents::GameOver);
    }

    engine::Ref<engine::Label> _bonusText;
};

ENGINE_COMPONENT(LastChanceController);
ENGINE_COMPONENT(AdditionalTimeController);

}  // namespace nebrix
