#include "game/core/game.h"

#include "engine/scene/scenes.h"

namespace nebrix {

void Launch() {
    engine::Scenes::Load(0);
}

}  // namespace nebrix
