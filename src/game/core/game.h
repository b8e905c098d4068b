#pragma once

namespace nebrix {

/// Starts the game in its boot scene. The host then runs the frames.
void Launch();

}  // namespace nebrix
