#pragma once

#include <string>

namespace nebrix {

/// Stores each setting and timer that is not stored yet, repairs unreadable dates, and reads the current location and
/// skin. What a first start stored stays in force, whatever the remote configuration says later.
void SetFirstPrefs(const std::string& defaultSkin);

}  // namespace nebrix
