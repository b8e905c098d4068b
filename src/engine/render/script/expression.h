#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Works out "2*(3+.5)-1": numbers, the four operations and brackets. Nothing when it is malformed or not finite.
std::optional<float> EvaluateExpression(std::string_view text);

}  // namespace engine
