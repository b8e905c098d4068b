/*
 * Opens and closes the results forms for free play and for duels. Enabling a form starts a routine
 * that dims the scene, waits for the derived form's Move and then broadcasts that the form has
 * arrived. Every part moved through SlideY has its starting position recorded, and OnDisable uses
 * that record to put the parts back for the next showing. A derived form that overrides OnEnable
 * must therefore still call the base version. The animations run on unscaled time, so they play
 * even when game time is stopped.
 */
#include "game/hud/results/win_form_controller.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/types/freeze_booster.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/hud/hud_support.h"
#include "game/hud/pause/retry_button.h"
#include "game/hud/scores/pvp_points_bar_controller.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/services/online/gpgs_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

constexpr int kInterstitialOnResults = 2;

}  // namespace

void ResultsForm::Describe(engine::Fields& fields) {
    fields.Required("fade", _fade);
    fields.Required("form", _form);
    fields.Optional("fadeAlpha", _fadeAlpha).Range(0, 1);
    fields.Optional("fadeTime", _fadeTime).Range(0);
    fields.Optional("formY", _formY);
    fields.Optional("formTime", _formTime).Range(0);
}

void ResultsForm::OnStart() {
    GameControllerInstance::FadeBackMusic(false);
    platform::Preferences& prefs = platform::Prefs();
    prefs.SetInt(PlayerPrefsController::FullGamesCount, prefs.GetInt(PlayerPrefsController::FullGamesCount) + 1);
}

void ResultsForm::OnEnable() {
    // Taken before the routine starts to change the fade, because OnDisable restores this value.
    _startAlpha = _fade->alpha();
    StartRoutine(Open());
}

engine::Routine ResultsForm::Open() {
    co_await _fade->Fade(_fadeAlpha, _fadeTime).Unscaled();
    co_await Move();
    // Sent only after Move has finished, so listeners can rely on the slide that Move waits for
    // being complete.
    Messenger::Broadcast(GameEvents::FinishAdditionalZints);
}

engine::Tween ResultsForm::SlideY(engine::RectTransform& part, float y, float seconds) {
    // The position must be recorded before the tween moves the part. Slide a part once per
    // showing: positions are restored in list order, so a second entry, taken after the first
    // slide, would win over the true start.
    _startPositions.emplace_back(part, part.anchoredPosition());
    return part.MoveY(y, seconds).Unscaled();
}

// Only the form's own tweens end here: during a retry the loading screen is fading too.
void ResultsForm::OnDisable() {
    // The tweens end before the values are restored; one still running could overwrite the alpha
    // or a position afterwards.
    engine::Tween::KillAllOf(*this);
    engine::Tween::KillAllOf(*_fade);
    _fade->SetAlpha(_startAlpha);
    // The exchange leaves the member empty, so the next showing records fresh positions and does
    // not pile them onto old ones.
    for (const auto& [part, position] : std::exchange(_startPositions, {})) {
        engine::Tween::KillAllOf(part->node());
        part->SetAnchoredPosition(position);
    }
    GameControllerInstance::UnFadeBackMusic();
}

void ResultsForm::OnDestroy() {
    GPGS_Controller::Save();
}

void WinFormController::Describe(engine::Fields& fields) {
    ResultsForm::Describe(fields);
    fields.Optional("retryButtons", _retryButtons);
    fields.Required("iapBoosters", _iapBoosters);
    fields.Optional("formYportrait", _formYportrait);
}

void WinFormController::ConnectManager(GameManager& manager) {
    for (const auto& button : _retryButtons) button->Initialize(manager);
}

void WinFormController::ConnectMainCamera(engine::Camera& camera) {
    _mainCamera = camera;
}

void WinFormController::OnEnable() {
    // The flag is cleared before the message goes out, so listeners to STOP_FREEZE already find
    // the booster inactive.
    FreezeBooster::ForceSetIsActive(false);
    Messenger::Broadcast(GameEventsBoosters::STOP_FREEZE);
    ResultsForm::OnEnable();
    // The zoom is skipped if no camera was connected before the form was shown.
    if (_mainCamera) ZoomOut();
}

void WinFormController::ZoomOut() {
    const float from = _mainCamera->fieldOfView();
    const auto zoom = [camera = _mainCamera](float degrees) { camera->SetFieldOfView(degrees); };
    // The view widens slowly over 45 seconds, for instance from 60 to 102 degrees. The tween
    // belongs to the form, so OnDisable ends it wherever it has got to.
    engine::Tween::Between(this, from, from * 1.7f, 45, zoom).Unscaled();
}

engine::Routine WinFormController::Move() {
    // The timer is not awaited: it runs beside the slides and fires 0.625 seconds after Move
    // begins. It belongs to the form, so hiding the form sooner stops it.
    engine::Tween::Timer(this, 0.625f).Unscaled().OnComplete([] { ShowInterstitialInMode(kInterstitialOnResults); });
    UserStatsPrefs::SetIsFirstGame(false);

    const bool isPortrait = !engine::Screen::IsLandscape();
    float delay = 0;
    for (engine::Node* child : _iapBoosters->children()) {
        engine::RectTransform& offer = engine::RectTransform::Of(*child);
        // Offers move by a distance from their own position, unlike the form, which goes to a
        // fixed height. The delay grows with each child: the first starts after 0.1 seconds, the
        // second after 0.2, so the half-second drops overlap.
        SlideY(offer, offer.anchoredPosition().y - (isPortrait ? 1350 : 1000), 0.5f).Delay(delay += 0.1f);
    }
    AudioSystem::Play(AudioSystem::ui().moveAftergame);
    // Only the form's slide is awaited. With the default time it ends after 0.6 seconds in
    // portrait, while a third offer would still be dropping until 0.8.
    co_await SlideY(*_form, isPortrait ? _formYportrait : _formY, _formTime).Delay(isPortrait ? 0.1f : 0);
}

/// The results of a duel, with its two-sided bar.
class WinFormPvpController final : public ResultsForm {
public:
    void Describe(engine::Fields& fields) override {
        ResultsForm::Describe(fields);
        fields.Required("home", _home);
        fields.Required("pointsBar", _pointsBar);
        fields.Required("homeY", _homeY);
        fields.Optional("homeTime", _homeTime).Range(0);
    }

private:
    void OnEnable() override {
        using App = ApplicationController;
        CurrentMode()->OnEnableWinForm(*_pointsBar);
        // A tie is tested first and removes the crown whatever isWin says; otherwise a win gives 1
        // and a loss gives -1.
        _pointsBar->SetWinner(App::isTie ? 0 : App::isWin ? 1 : -1);
        ResultsForm::OnEnable();
    }

    engine::Routine Move() override {
        SlideY(*_form, _formY, _formTime).Ease(engine::Ease::OutQuart);
        // The home part sets off when the form is halfway through its time. With the defaults the
        // form ends at 0.5 seconds and this slide at 0.75, so waiting for this one covers both. If
        // homeTime were less than half of formTime, Move would end before the form arrives.
        co_await SlideY(*_home, _homeY, _homeTime).Ease(engine::Ease::OutQuart).Delay(_formTime / 2);
    }

    engine::Ref<engine::RectTransform> _home;
    engine::Ref<PvpPointsBarController> _pointsBar;
    float _homeY = 0;
    float _homeTime = 0.5f;
};

ENGINE_COMPONENT(WinFormController);
ENGINE_COMPONENT(WinFormPvpController);

}  // namespace nebrix
