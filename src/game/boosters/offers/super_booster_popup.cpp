/*
 * Stops the match to offer a super booster, and runs the caller's action once it is earned. Show
 * finds or creates the popup for the kind, Open slides it in, and ShowAds leads to OnSuccess
 * either through the free first use or through a rewarded advertisement. OnFailed closes it
 * without a reward. Both endings pass through Hide, which restarts time and music, so a new way
 * out must reach it too.
 */
#include "game/boosters/offers/super_booster_popup.h"

#include "engine/base/signal.h"
#include "engine/base/time.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/types/booster.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/game_manager.h"
#include "game/services/ads/game_ads.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

constexpr float kShownY = 25;
constexpr float kHiddenY = 1500;

SuperBoosterPopup& GetOrCreate(engine::Ref<engine::Node>& popup, const engine::Template<>& prefab) {
    // The node is remembered in the match state and reused while it lives; only a newly created
    // one is registered with the game manager.
    if (!popup) {
        popup = prefab.Instantiate(*Match::mainCanvas);
        Match::gameManagerComp->KeepForThisMatch(*popup);
    }
    return popup->Require<SuperBoosterPopup>();
}

SuperBoosterPopup* PopupOf(BoosterType type) {
    switch (type) {
        case BoosterType::SuperMagnet: return &GetOrCreate(Match::superMegnetoMenu, App::prefabs().superMagnetoPopup);
        case BoosterType::SuperSpeedUp: return &GetOrCreate(Match::superSpeedUpMenu, App::prefabs().superSpeedUpPopup);
        case BoosterType::MaxSkin: return &GetOrCreate(Match::superSkinMenu, App::prefabs().superSkinPopup);
        // For other kinds Show does nothing at all, and the caller's action is not run.
        default: return nullptr;
    }
}

}  // namespace

ENGINE_COMPONENT(SuperBoosterPopup);

void SuperBoosterPopup::Show(BoosterType type, int activeSeconds, std::function<void()> activate) {
    if (SuperBoosterPopup* popup = PopupOf(type)) popup->Open(activeSeconds, std::move(activate));
}

void SuperBoosterPopup::Describe(engine::Fields& fields) {
    fields.Required("type", _type);
    fields.Required("form", _form);
    fields.Required("adIcon", _adIcon);
    fields.Required("secondsText", _secondsText);
    fields.Operation("ShowAds", this, &SuperBoosterPopup::ShowAds);
    fields.Operation("OnFailed", this, &SuperBoosterPopup::OnFailed);
}

void SuperBoosterPopup::Open(int activeSeconds, std::function<void()> activate) {
    engine::Time::SetScale(0);
    GameControllerInstance::FadeBackMusic(false);
    _activate = std::move(activate);
    _isOpen = true;
    _secondsText->SetParameter("$", activeSeconds);
    _adIcon->SetActive(!Extentions::IsNeedFirstSuperboosterFree());
    node().SetActive(true);
    _form->SetAnchoredPosition({0, kHiddenY});
    // Time stands still while the popup is open, so the slide has to run on unscaled time or the
    // form would stay above the screen at 1500.
    _form->MoveY(kShownY, 0.3f).Ease(engine::Ease::OutBack).Delay(0.1f).Unscaled();
}

void SuperBoosterPopup::ShowAds() {
    // OnFailed clears the flag before its slide has ended, so a tap on the departing form is
    // ignored.
    if (!_isOpen) return;
    if (Extentions::IsNeedFirstSuperboosterFree()) {
        // The free use is spent before the booster starts, so the next popup asks for an
        // advertisement.
        Extentions::SetIsNeedFirstSuperboosterFree(false);
        return OnSuccess();
    }
    GameADS::Action onFailed;
    // For MaxSkin the callback stays empty, so a failed advertisement does not close the popup by
    // way of OnFailed.
    if (_type != BoosterType::MaxSkin) onFailed = engine::WhileAlive(this, [this] { OnFailed(); });
    GameADS::TryShowReward(engine::WhileAlive(this, [this] { OnSuccess(); }), onFailed);
}

void SuperBoosterPopup::OnSuccess() {
    // Time runs again first, because the booster may end the match and stop it for good.
    Hide();
    // Uses are counted under the normal kind, not the super one.
    ++App::usedSuperBooster[NormalKindOf(_type)];
    if (_type == BoosterType::MaxSkin) AudioSystem::Play(AudioSystem::boosters().superMaxSkin);
    // Hide leaves the action in place, so it can still be called after the popup is switched off.
    _activate();
}

void SuperBoosterPopup::OnFailed() {
    // Only the first call while open has an effect: a second failure, or one after a success,
    // finds the flag cleared.
    if (!std::exchange(_isOpen, false)) return;
    // The entry slide may still be running, and two tweens would pull the form towards 25 and 1500
    // at once.
    engine::Tween::KillAllOf(_form->node());
    // The match stays stopped for these 0.2 seconds, as Hide runs only when the form is out of
    // sight.
    _form->MoveY(kHiddenY, 0.2f).Ease(engine::Ease::InQuart).Unscaled().OnComplete([this] { Hide(); });
}

void SuperBoosterPopup::Hide() {
    _isOpen = false;
    engine::Time::SetScale(1);
    GameControllerInstance::UnFadeBackMusic();
    node().SetActive(false);
}

}  // namespace nebrix
