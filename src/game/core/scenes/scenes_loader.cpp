#include "game/core/scenes/scenes_loader.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/core/events/messenger.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/state/application_controller.h"
#include "game/core/windows/back_button_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/currencies/stars.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/top_bar/top_bar_view.h"

namespace nebrix {
namespace {

constexpr int kMaxAdviceNumber = 50;
/// Until a player has a few stars, the advice is about swallowing and growing, not about what is yet to come.
constexpr int kBeginnerAdvices = 5;
constexpr int kStarsOfABeginner = 6;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeInDelay = 0.1f;
/// Time to read the advice, and for the new scene to settle.
constexpr float kFadeOutDelay = 1.5f;

/// The text that was last put on a loading screen in this run; the next scene's goes on showing it.
std::string& CurrentTerm() {
    static engine::UntilShutdown<std::string> term;
    return term.Get();
}

/// The tip of the very first screen, which comes before anything is drawn for the game's rules and leaves their
/// stream as it was: one that differs from launch to launch.
engine::Random& FirstTipDice() {
    static engine::Random dice(static_cast<uint64_t>((engine::Clock::Now() - engine::DateTime()).totalSeconds()));
    return dice;
}

std::vector<std::string> AdviceTerms() {
    const bool isBeginner = !Stars::global().CheckIsHave(kStarsOfABeginner);
    std::vector<std::string> terms;
    for (int number = 1; number <= (isBeginner ? kBeginnerAdvices : kMaxAdviceNumber); ++number) {
        std::string term = fmt::format("Advices/{0}", number);
        if (!engine::Localization::Translate(term).empty()) terms.push_back(std::move(term));
    }
    return terms;
}

/// Turns its node for as long as it exists.
class LoadingIcoRotation final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("secondsPerTurn", _secondsPerTurn).Range(0.1f); }

private:
    // Going by the clock keeps the turn unbroken from one scene's loading screen to the next.
    void OnUpdate() override {
        const double turns = std::fmod(engine::Time::realNow() / _secondsPerTurn, 1.0);
        node().SetLocalRotation(engine::FromEuler({0, 0, static_cast<float>(-360 * turns)}));
    }

    float _secondsPerTurn = 1;
};

ENGINE_COMPONENT(LoadingIcoRotation);

}  // namespace

ENGINE_COMPONENT(ScenesLoader);

void ScenesLoader::Describe(engine::Fields& fields) {
    fields.Required("fade", _fade);
    fields.Required("advice", _advice);
    fields.Required("adviceText", _adviceText);
    fields.Required("defaultLoadingTerm", _defaultLoadingTerm);
}

engine::RoutineHandle ScenesLoader::Show(bool isNeedAdvice) {
    if (_isShowed) {
        _fadeOut.Stop();
        Cover();
    } else if (_fadeIn.IsRunning()) {
        _fadeOut.Stop();
    } else {
        _fadeIn = engine::Runner::StartFor(*this, FadeIn(isNeedAdvice));
    }
    return _fadeIn;
}

engine::RoutineHandle ScenesLoader::Hide() {
    if (IsVisible() && !_fadeOut.IsRunning()) _fadeOut = engine::Runner::StartFor(*this, FadeOut());
    return _fadeOut;
}

void ScenesLoader::OnCreate() {
    Cover();
    // The first screen of all shows a tip too. The stars come straight from the store, so a returning player's
    // tip is already one for a returning player.
    if (CurrentTerm().empty()) CurrentTerm() = PickTerm(true, FirstTipDice());
    _adviceText->SetTerm(CurrentTerm());
    LoadScreenLink::ConnectLoader(*this);
}

void ScenesLoader::OnStart() {
    engine::Scenes::onLoaded().Connect(this, [](int buildIndex) {
        BaseAnalyticsController::SendCustom("SceneLoaded", {{"SceneName", engine::Scenes::PathOf(buildIndex)}});
    });
    Hide();
}

void ScenesLoader::OnDestroy() {
    LoadScreenLink::DisconnectLoader();
}

engine::Routine ScenesLoader::FadeIn(bool isNeedAdvice) {
    ApplicationController::backButton().Mute();
    // The boot makes the top bar once a new player's first coins are stored; before that there is no balance to show.
    if (ApplicationController::topBar) Money::softMoney().UpdateViews();
    Messenger::Broadcast(GameEvents::FadeWithLoader);
    if (ApplicationController::topBar) ApplicationController::topBar->CompleteAnimations();

    CurrentTerm() = PickTerm(isNeedAdvice, engine::Looks());
    _adviceText->SetTerm(CurrentTerm());
    _advice->SetAlpha(0);
    _fade->node().SetActive(true);
    co_await _fade->Fade(1, kFadeSeconds).Delay(kFadeInDelay).Unscaled();
    _advice->Fade(1, kFadeSeconds).Delay(kFadeInDelay).Unscaled();
    co_await engine::RealSeconds(kFadeSeconds);
    _isShowed = true;
}

engine::Routine ScenesLoader::FadeOut() {
    co_await _fadeIn;
    co_await engine::RealSeconds(kFadeOutDelay);
    co_await _fade->Fade(0, kFadeSeconds).Unscaled();
    _fade->node().SetActive(false);
    _isShowed = false;
    ApplicationController::backButton().Unmute();
}

void ScenesLoader::Cover() {
    engine::Tween::KillAllOf(*_fade);
    _fade->SetAlpha(1);
    ApplicationController::backButton().Mute();
}

std::string ScenesLoader::PickTerm(bool isNeedAdvice, engine::Random& dice) const {
    const std::vector<std::string> terms = isNeedAdvice ? AdviceTerms() : std::vector<std::string>();
    return terms.empty() ? _defaultLoadingTerm.name : dice.Pick(terms);
}

}  // namespace nebrix
