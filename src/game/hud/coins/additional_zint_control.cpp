/*
 * Carries a picked-up coin to the HUD's counter. Launch creates it and sets its target, OnCreate
 * adds its worth to the match's total, and OnStart begins the flight. The counter's text follows
 * only in Finish, on landing or on CountZints, so until then it lags behind the total by the coins
 * still flying.
 */
#include "game/hud/coins/additional_zint_control.h"

#include "engine/tween/motions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/hud/coins/coin_counter.h"

namespace nebrix {

ENGINE_COMPONENT(AdditionalZintControl);

AdditionalZintControl& AdditionalZintControl::Launch() {
    engine::Node& coin =
        ApplicationController::prefabs().additionalZint.Instantiate(*LocalInformation::mainCanvas, engine::Vec3(0));
    auto& control = coin.Require<AdditionalZintControl>();
    const engine::Node& counter = *LocalInformation::additionalZints;
    control.zintPos = engine::RectTransform::Of(*counter.Find("Zint")).anchoredPosition();
    control.counterLabel = counter.Find("Count")->Require<engine::Label>();
    return control;
}

void AdditionalZintControl::Describe(engine::Fields& fields) {
    fields.Required("jumpPower", _jumpPower);
    fields.Optional("soundsCount", _soundsCount).Range(1);
}

void AdditionalZintControl::OnCreate() {
    // Takes the pending amount and clears it, so that the next coin does not count it again. With
    // 5 pending this coin is worth 5 and the next one 1, since 0 is raised to 1.
    _tempZintsCount = std::max(std::exchange(LocalInformation::tempAdditionalZints, 0), 1);
    LocalInformation::localZints += _tempZintsCount;
}

// Replaces the coin's worth after creation. OnCreate has already added the old worth to the total,
// so only the difference is added: going from 1 to 10 adds 9.
void AdditionalZintControl::InitTempZintsCount(int count) {
    LocalInformation::localZints += count - _tempZintsCount;
    _tempZintsCount = count;
    _soundsCount = 2;
}

void AdditionalZintControl::OnStart() {
    Messenger::AddListener(GameEvents::CountZints, this, &AdditionalZintControl::Finish);
    AudioSystem::TryPlayLimited(AudioSystem::action().randomZint, _soundsCount);
    rect().SetAnchoredPosition({0, 0});
    // The target is an anchored position beside the label, so the coin needs the label's parent
    // before Fly reads its starting point.
    node().SetParent(*counterLabel->node().parent());
    StartRoutine(Fly());
}

engine::Routine AdditionalZintControl::Fly() {
    using engine::Ease;
    co_await engine::ScaleTo(node(), 1, 0.1f).Ease(Ease::OutBack).Unscaled();

    const engine::Vec2 from = rect().anchoredPosition();
    const auto jump = [this, from](float progress) {
        // A parabola that is 0 at both ends and reaches _jumpPower halfway. With a power of 100
        // the lift is 75 at a progress of 0.25 and 100 at 0.5.
        const float lift = 4 * progress * (1 - progress) * _jumpPower;
        rect().SetAnchoredPosition(glm::mix(from, zintPos, progress) + engine::Vec2(0, lift));
    };
    co_await engine::Tween::Between(this, 0.f, 1.f, 1, jump).Ease(Ease::OutExpo).Unscaled();
    // Takes on the scale of the parent's first child, so the coin matches the counter's own size
    // before it vanishes.
    co_await engine::ScaleTo(node(), node().parent()->child(0).localScale(), 0.3f).Ease(Ease::OutExpo).Unscaled();
    Finish();
}

void AdditionalZintControl::Finish() {
    // The end of the flight and CountZints both lead here. Whichever comes first destroys the
    // node, and this check keeps the other from adding the coin a second time.
    if (node().IsDoomed()) return;
    AudioSystem::TryPlayLimited(AudioSystem::ui().additionalZintAdd, _soundsCount);
    LocalInformation::additionalZintsCount += _tempZintsCount;
    CoinCounter::Add(*counterLabel, _tempZintsCount);
    node().Destroy();
}

}  // namespace nebrix
