#pragma once

#include <string_view>

namespace platform {

/// Hands an http, https or mailto link to the player's browser or mail program; "market://" opens the configured
/// store page. Anything else is refused, with a warning and false.
bool OpenLink(std::string_view url);

}  // namespace platform
