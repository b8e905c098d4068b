#pragma once

#include <string>
#include <vector>

namespace platform::desktop {

/// Starts a program from the PATH with exactly these words, never through a shell, and does not wait for it.
/// False when there is no such program. Any thread may call.
bool Launch(std::vector<std::string> words);

}  // namespace platform::desktop
