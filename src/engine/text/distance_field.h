#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Turns the coverage of a shape into its signed distance field, `shrink` times smaller on each side. The field is 0
/// at `reach` source pixels outside the shape, half on its edge and 255 as far inside.
std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, Size size, int shrink, float reach);

}  // namespace engine
