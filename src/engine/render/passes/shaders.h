#pragma once

#include "engine/render/gl.h"

namespace engine {

/// The programs of the 3D passes, each built on first use.
namespace shaders {

inline constexpr int kMaxLamps = 4;
/// How many holes may run together into one shaft.
inline constexpr int kMaxJoinedHoles = 8;

/// Opaque, untextured models under the sun alone: nearly every pixel of a match.
const gl::Program& PlainModel();
/// Adds lamps, a texture, darkening under the ground and clipping at it.
const gl::Program& FullModel();
const gl::Program& Shadow();
const gl::Program& Shaft();
const gl::Program& Quads();

}  // namespace shaders
}  // namespace engine
