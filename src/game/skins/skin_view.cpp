/*
 * Swings a skin's outline level with the ground towards a heading, and attaches the ability effect
 * at a size that offsets the node's scale.
 */
#include "game/skins/skin_view.h"

#include "game/core/containers/prefabs_container.h"
#include "game/core/state/application_controller.h"

namespace nebrix {

ENGINE_COMPONENT(SkinView);

engine::Vec3 SkinView::TurnTowards(engine::Vec3 direction, float share) const {
    // The quarter turn lays the up axis along the direction; dropping y keeps it level.
    const engine::Quat wanted =
        engine::LookRotation({direction.x, 0, direction.z}) * engine::AngleAxis(90, engine::kRight);
    _outline->SetRotation(engine::Slerp(_outline->rotation(), wanted, share));
    return _outline->up();
}

void SkinView::AddAbilityEffect() const {
    engine::Node& effect = ApplicationController::prefabs().skinAbilityActionEffect.Instantiate(node());
    const engine::Vec3 scale = node().localScale();
    effect.SetLocalScale(effect.localScale() / engine::Vec3(scale.x, scale.z, scale.y));
}

}  // namespace nebrix
