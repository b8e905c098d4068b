#pragma once

#include "engine/scene/routine.h"

namespace nebrix {

/// Lasts for so many seconds of game time, and shows what is left at the end of every frame.
engine::Routine CountDown(float seconds, std::function<void(float left)> show);
/// The same in whole seconds, of which the last shows as 1.
engine::Routine CountDownSeconds(float seconds, std::function<void(int left)> show);

}  // namespace nebrix
