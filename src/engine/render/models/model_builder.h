#pragma once

#include "engine/render/model.h"
#include "engine/render/models/model_scope.h"
#include "engine/render/script/script.h"

namespace engine {

/// A built model, and the colours that a layout draws each instance's tints from. Neither list is empty.
struct BuiltModel {
    ModelPtr model;
    /// With stand-ins that keep their undersides, for other models to tilt.
    ModelPtr asPart;
    std::array<std::vector<Swatch>, 2> tintChoices;
};

/// Built once for each set of arguments, and kept. Main thread only.
const BuiltModel& BuildModel(const ModelScope::Source& source, const Arguments& arguments = {});

}  // namespace engine
