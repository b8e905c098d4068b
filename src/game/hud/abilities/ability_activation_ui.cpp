/*
 * Shows on the HUD that the skin's ability is at work: icons light up, a message plays, and fog
 * comes up for the spirit. Each icon registers itself at its start with the AbilityActivationUI
 * found in LocalInformation, which then passes activation, deactivation and cancelling on to all
 * its icons. The UI's AwakeActor therefore has to run before the icons start, or they stay
 * unregistered. Deactivation lets the icons glow on and fade, while cancelling darkens them at
 * once.
 */
#include "game/hud/abilities/ability_activation_ui.h"

#include "engine/data/codecs.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/animation/do_animation.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/skins/abilities/skin_ability.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {

/// Lights up while the ability acts.
class AbilityActivationIco final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("activeStateCanvasGroup", _activeStateCanvasGroup);
        fields.Required("pictures", _pictures);
        fields.Optional("alphaDuration", _alphaDuration).Range(0);
    }

    void Show(const engine::Sprite& icon) {
        for (const auto& picture : _pictures) picture->SetSprite(icon);
        node().SetActive(true);
    }
    void Hide() { node().SetActive(false); }

    // A lasting effect keeps the icon lit until it is deactivated or cancelled. Any other lights
    // it up and, when that is done, starts the fading by itself.
    void OnAbilityActivated(bool isContinues) {
        // A fade-out still waiting from the last use would otherwise darken the icon just after it
        // lights up.
        StopFading();
        const engine::Tween lighting = FadeTo(1);
        if (!isContinues) lighting.OwnedBy(this).OnComplete([this] { OnAbilityDeactivated(); });
    }

    void OnAbilityDeactivated() {
        // Leaves one fade-out at most: the handle holds only the newest routine, so StopFading
        // could not reach an older one.
        _animationRoutine.Stop();
        _animationRoutine = StartRoutine(FadeOut());
    }

    void OnAbilityCanceled() {
        StopFading();
        _activeStateCanvasGroup->SetAlpha(0);
    }

private:
    // How long the icon stays as it is after the ability ends, before the fade begins.
    static constexpr float kAfterglowSeconds = 0.6f;

    void OnStart() override {
        _activeStateCanvasGroup->SetAlpha(0);
        if (LocalInformation::abilityActivationUI) LocalInformation::abilityActivationUI->AddIco(*this);
    }

    void OnDestroy() override {
        if (LocalInformation::abilityActivationUI) LocalInformation::abilityActivationUI->RemoveIco(*this);
    }

    // Both have to end: the tween may be running already, or the routine may still be in its wait
    // and would start a new tween later.
    void StopFading() {
        _animationRoutine.Stop();
        engine::Tween::KillAllOf(*_activeStateCanvasGroup);
    }

    // The time shrinks with the distance, so the speed stays the same: from 0.4 to 1 with a
    // duration of 0.3 takes 0.18 seconds.
    engine::Tween FadeTo(float alpha) {
        const float distance = std::abs(alpha - _activeStateCanvasGroup->alpha());
        return _activeStateCanvasGroup->Fade(alpha, _alphaDuration * distance);
    }

    engine::Routine FadeOut() {
        co_await engine::Seconds(kAfterglowSeconds);
        FadeTo(0);
    }

    engine::Ref<engine::CanvasGroup> _activeStateCanvasGroup;
    std::vector<engine::Ref<engine::Image>> _pictures;
    /// Seconds for a full fade.
    float _alphaDuration = 0.3f;
    engine::RoutineHandle _animationRoutine;
};

/// Veils the screen while the player goes about as a spirit.
class RevengeSpiritFog final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("fogAnimation", _fogAnimation);
        fields.Required("playingSpiritTextAnimation", _playingSpiritTextAnimation);
        fields.Required("playingSpiritTextGO", _playingSpiritTextGO);
    }

    void Show() {
        node().SetActive(true);
        _fogAnimation->Play();
    }

    void ShowText() {
        _playingSpiritTextGO->SetActive(true);
        _playingSpiritTextAnimation->Play();
    }

    void Hide() {
        node().SetActive(false);
        // The text has its own switch, so that the next Show brings up the fog alone until
        // ShowText is called.
        _playingSpiritTextGO->SetActive(false);
    }

private:
    engine::Ref<DoAnimation> _fogAnimation;
    engine::Ref<DoAnimation> _playingSpiritTextAnimation;
    engine::Ref<engine::Node> _playingSpiritTextGO;
};

ENGINE_COMPONENT(AbilityActivationIco);
ENGINE_COMPONENT(RevengeSpiritFog);
ENGINE_COMPONENT(AbilityActivationUI);

void AbilityActivationUI::Describe(engine::Fields& fields) {
    fields.Required("showMessageAnimation", _showMessageAnimation);
    fields.Required("showMessageAnimationGO", _showMessageAnimationGO);
    fields.Required("spiritFog", _spiritFog);
}

void AbilityActivationUI::AwakeActor() {
    _icons.clear();
    LocalInformation::abilityActivationUI = this;
}

void AbilityActivationUI::AddIco(AbilityActivationIco& ico) {
    _icons.emplace_back(ico);
    // Gives the newcomer the current skin's icon, or hides it, without waiting for the next reset.
    CheckIcons();
}

void AbilityActivationUI::RemoveIco(AbilityActivationIco& ico) {
    std::erase(_icons, engine::Ref<AbilityActivationIco>(ico));
}

void AbilityActivationUI::CheckIcons() {
    const BaseSkin& skin = ApplicationController::skinsData().currentSkin();
    const bool hasAbility = skin.TryGetAbility<ISkinAbility>() != nullptr;
    // The skin's ability is read only in the branch where one was found.
    for (const auto& icon : _icons) hasAbility ? icon->Show(skin.ability->icon) : icon->Hide();
}

void AbilityActivationUI::ResetView() {
    _showMessageAnimationGO->SetActive(false);
    CheckIcons();
    for (const auto& icon : _icons) icon->OnAbilityCanceled();
    _spiritFog->Hide();
    // Lets a frequent ability show its message once more.
    _isActivated = false;
}

void AbilityActivationUI::OnAbilityActivated(const ISkinAbility& ability, bool isContinues) {
    if (isContinues && ability.isRevengeSpirit()) {
        _spiritFog->Show();
        // The fog comes up at once, and its text is left to the message's callback. WhileAlive
        // guards that callback, which uses this object and may be due after it is gone.
        StartRoutine(ShowMessage(engine::WhileAlive(this, [this] { _spiritFog->ShowText(); })));
    } else if (ability.rarity() != RarityType::Frequent || !std::exchange(_isActivated, true)) {
        // A frequent ability gets here only at its first use after ResetView, any other at each
        // use. The flag is touched for frequent ones alone, because the rarity test comes first
        // and skips the exchange.
        StartRoutine(ShowMessage({}));
    }
    for (const auto& icon : _icons) icon->OnAbilityActivated(isContinues);
}

void AbilityActivationUI::OnAbilityDeactivated(const ISkinAbility&) {
    for (const auto& icon : _icons) icon->OnAbilityDeactivated();
}

void AbilityActivationUI::OnAbilityCanceled(const ISkinAbility&) {
    for (const auto& icon : _icons) icon->OnAbilityCanceled();
}

// The callback is taken by value, since the routine goes on after its wait, when the caller's
// temporary no longer exists.
engine::Routine AbilityActivationUI::ShowMessage(std::function<void()> onShown) {
    co_await engine::Seconds(0.05f);
    // The node may still be off from ResetView, so it is switched on before its animation plays.
    _showMessageAnimationGO->SetActive(true);
    _showMessageAnimation->Play(std::move(onShown));
}

}  // namespace nebrix
