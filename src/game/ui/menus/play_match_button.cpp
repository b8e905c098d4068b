/*
 * Registers PlayMatchButton as a component; its behaviour sits in the header.
 */
#include "game/ui/menus/play_match_button.h"

namespace nebrix {

ENGINE_COMPONENT(PlayMatchButton);

}  // namespace nebrix
