#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace view {

/// The models side by side, each as `style` pictures it, over its name, size and triangle count.
engine::Bitmap DrawContactSheet(const std::vector<std::string>& models, engine::Picture style);

}  // namespace view
