#include "game/skins/skin_view.h"

namespace nebrix {

ENGINE_COMPONENT(SkinView);

engine::Vec3 SkinView::TurnTowards(engine::Vec3 direction, float share) const {
    const engine::Quat wanted =
        engine::LookRotation({direction.x, 0, direction.z}) * engine::AngleAxis(90, engine::kRight);
    _outline->SetRotation(engine::Slerp(_outline->rotation(), wanted, share));
    return _outline->up();
}

}  // namespace nebrix
