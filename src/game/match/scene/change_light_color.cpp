/*
 * Remembers a light's own colour on creation, so that a later tint can be undone, and publishes
 * itself through LocalInformation.
 */
#include "game/match/scene/change_light_color.h"

#include "engine/render/light.h"
#include "game/core/state/local_information.h"

namespace nebrix {

ENGINE_COMPONENT(ChangeLightColor);

void ChangeLightColor::OnCreate() {
    _defaultColor = node().Require<engine::Light>().color();
    LocalInformation::lightColor = this;
}

void ChangeLightColor::ChangeColor(engine::Color color) {
    node().Require<engine::Light>().SetColor(color);
}

}  // namespace nebrix
