#include "game/hud/after_game/after_game_factory.h"

namespace nebrix {

void AfterGameFactory::Describe(engine::Fields&) {}

}  // namespace nebrix
