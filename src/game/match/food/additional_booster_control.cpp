/*
 * Shows a dropped booster's icon large, then lets it jump to the counter. Fly sets the picture,
 * sound and parent at once and starts Flight, which runs the motions and updates the counter on
 * landing.
 */
#include "game/match/food/additional_booster_control.h"

#include "engine/base/enum.h"
#include "engine/tween/motions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_container.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/local_information.h"

namespace nebrix {

ENGINE_COMPONENT(AdditionalBoosterControl);

void AdditionalBoosterControl::Describe(engine::Fields& fields) {
    fields.Optional("shownScale", _shownScale);
    fields.Optional("jumpPower", _jumpPower);
}

void AdditionalBoosterControl::Fly(engine::Node& slot, engine::Label& counterLabel, bool isGotByAbility) {
    // The node's name has to be that of a BoosterType, the same name by which FindIcon chooses the
    // prefab.
    const BoosterType type = engine::ParseEnum<BoosterType>(node().name()).value();
    node().Require<engine::Image>().SetSprite(BoosterContainer::LoadFromResources(type).iconColored);
    AudioSystem::Play(AudioSystem::ui().additionalBooster);
    node().SetParent(*counterLabel.node().parent());
    StartRoutine(Flight(slot, counterLabel, isGotByAbility));
}

engine::Routine AdditionalBoosterControl::Flight(engine::Ref<engine::Node> slot,
                                                 engine::Ref<engine::Label> counterLabel, bool isGotByAbility) {
    // The motions use unscaled time, so the icon still lands if the match ends and sets the time
    // scale to 0.
    co_await engine::ScaleTo(node(), _shownScale, 1).Ease(engine::Ease::OutBack).Unscaled();
    // Not awaited, so the icon shrinks while it jumps; both take one second.
    engine::ScaleTo(node(), 1.f, 1).Unscaled();
    co_await engine::JumpTo(node(), slot->position(), _jumpPower * engine::Canvas::scaleFactor(), 1, 1)
        .Ease(engine::Ease::OutExpo)
        .Unscaled();

    // The counts are read on landing, two seconds after the start, so they include boosters
    // dropped in the meantime.
    counterLabel->SetText(engine::Format(
        "x {0}", LocalInformation::additionalBoostersCount + LocalInformation::additionalBoostersAbilityCount));
    if (isGotByAbility) {
        counterLabel->SetColor(ApplicationController::settingsContainer().additionalBoosterColorAbility);
    } else {
        // In front of the slot's backing, and behind the icons that an ability brought.
        node().SetSiblingIndex(slot->siblingIndex() + 1);
    }
}

}  // namespace nebrix
