/*
 * Takes an object's id from its scene node; equality rests on it.
 */
#include "game/match/eatable.h"

#include "engine/scene/node.h"

namespace nebrix {

int IEatable::id() const {
    return getSceneObject().id();
}

}  // namespace nebrix
