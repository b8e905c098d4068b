#pragma once

#include "engine/render/models/model_scope.h"
#include "engine/render/script/script.h"

namespace engine {

/// Simple is for what is tiny on screen, and Outline for shadows.
enum class Detail { Full, Simple, Outline };

bool IsShape(std::string_view command);
/// The primitive that the line describes, before it is placed, for the line's copy number `copy`.
Mesh BuildShape(ScriptLine& line, const ModelScope& scope, Detail detail, size_t copy);

/// Decals lie this far off their surface, so that the two do not flicker.
inline constexpr float kDecalGap = 0.02f;

}  // namespace engine
