/*
 * Loads the durations and curves of the task widget's animations from a single resource asset and
 * binds each one to a named field.
 */
#include "game/hud/tasks/active_task_animation_parameters.h"

#include "engine/data/asset.h"

namespace nebrix {

ENGINE_RECORD(ActiveTaskAnimationParameters);

const ActiveTaskAnimationParameters& ActiveTaskAnimationParameters::LoadFromResources() {
    return engine::LoadAsset<ActiveTaskAnimationParameters>("Animations/ActiveTaskAnimationParameters");
}

void ActiveTaskAnimationParameters::Describe(engine::Fields& fields) {
    // The durations are optional because the class gives them defaults, and their range starts at
    // 0 to rule out negative times. The curves have no default there and are required.
    fields.Optional("waitDuration", waitDuration).Range(0);
    fields.Optional("waitDoneDuration", waitDoneDuration).Range(0);
    fields.Optional("slideDuration", slideDuration).Range(0);
    fields.Required("moveSpeedAnimation", moveSpeedAnimation);
    fields.Optional("showDotDuration", showDotDuration).Range(0);
    fields.Optional("sizeDuration", sizeDuration).Range(0);
    fields.Optional("scaleCheckDuration", scaleCheckDuration).Range(0);
    fields.Optional("progressHideDuration", progressHideDuration).Range(0);
    fields.Required("checkScaleCurve", checkScaleCurve);
    fields.Required("backScaleCurve", backScaleCurve);
}

}  // namespace nebrix
