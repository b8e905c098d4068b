/*
 * Holds the GLSL sources of the scene's passes and wraps each pairing in a getter that compiles it
 * on the first call and keeps it, so that call needs a current GL context. The attribute locations
 * must agree with those that MeshBatch and PaintQuads set, and the uniform names with those set by
 * ScenePainter. Array sizes are passed in as defines from the same constants that cap the lists on
 * the C++ side.
 */
#include "engine/render/passes/shaders.h"

#include <fmt/format.h>

namespace engine::shaders {
namespace {

// One source serves both model programs, with FULL switching on lamps, texture, sinking and
// bounds. The vertex colour's alpha selects a tint: 255 adds the whole first tint, 128 adds none
// and 1 adds the whole second. A zero normal leaves a vertex unlit. In the plain version the
// colour is flat, so one vertex lights the whole triangle.
constexpr std::string_view kModelVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat3x4 aMatrix;
layout(location = 6) in vec4 aTint;
layout(location = 7) in vec4 aSecondTint;
layout(location = 8) in vec4 aMultiply;
uniform mat4 uView;
uniform vec3 uToSun, uSunColor, uAmbientSide, uAmbientTop, uDirect;
uniform float uWrap, uLit;
#ifdef FULL
uniform vec4 uLampPlaces[MAX_LAMPS], uLampColors[MAX_LAMPS], uTextureFrame;
uniform int uLampCount;
uniform float uGroundLevel;
uniform mat4 uToBounds;
out vec4 vColor;
out vec2 vUv;
out float vSunk;
out vec2 vInBounds;
#else
flat out vec4 vColor;
#endif

void main() {
    vec3 world = vec4(aPosition, 1.0) * aMatrix;
    vec3 normal = vec4(aNormal, 0.0) * aMatrix;
    float length2 = dot(normal, normal);
    normal *= inversesqrt(max(length2, 1e-20));
    float d = dot(normal, uToSun);
    vec3 light = (mix(uAmbientSide, uAmbientTop, max(normal.y, 0.0)) + uWrap * d + uDirect * max(d, 0.0)) * uSunColor;
#ifdef FULL
    for (int i = 0; i < uLampCount; ++i) {
        vec3 toLamp = uLampPlaces[i].xyz - world;
        float reach = max(1.0 - length(toLamp) / uLampPlaces[i].w, 0.0);
        light += uLampColors[i].rgb * reach * (0.6 + 0.4 * dot(normal, normalize(toLamp + 1e-4)));
    }
    vUv = aPosition.xz * uTextureFrame.xy + uTextureFrame.zw;
    vSunk = (uGroundLevel - world.y) / aTint.w;
    vInBounds = (uToBounds * vec4(world, 1.0)).xz;
#endif
    float share = (aColor.a * 255.0 - 128.0) / 127.0;
    vec3 paint = aColor.rgb + abs(share) * (share > 0.0 ? aTint.rgb : aSecondTint.rgb);
    vColor = vec4(paint * (length2 * uLit > 0.0 ? light : vec3(1.0)), 1.0) * aMultiply;
    gl_Position = uView * vec4(world, 1.0);
})";

constexpr std::string_view kFlatFragment = R"(
flat in vec4 vColor;
out vec4 color;
void main() { color = vColor; })";

// vSunk is 0 at the ground and 1 at the model's dark depth. A quarter of the way down, smoothstep
// gives 0.16, so darkness sets in gently. The colour is cut to 1 before the mix, or strong light
// would delay the darkening, and leaves premultiplied.
constexpr std::string_view kFullFragment = R"(
uniform sampler2D uTexture;
uniform bool uTextured, uClipped, uBounded;
uniform vec3 uDark;
uniform vec2 uBoundsHalf;
in vec4 vColor;
in vec2 vUv;
in float vSunk;
in vec2 vInBounds;
out vec4 color;
void main() {
    if (uClipped && vSunk > 0.0) discard;
    if (uBounded && any(greaterThan(abs(vInBounds), uBoundsHalf))) discard;
    color = vec4(mix(min(vColor.rgb, 1.0), uDark, smoothstep(0.0, 1.0, vSunk)), 1.0) * vColor.a;
    if (uTextured) color *= texture(uTexture, vUv);
})";

// Points under the ground are not shifted, since a negative height would throw them towards the
// sun. All end at the ground's height.
constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat3x4 aMatrix;
uniform mat4 uView;
uniform vec3 uSlant;
uniform float uGroundLevel;
void main() {
    vec3 world = vec4(aPosition, 1.0) * aMatrix;
    world += uSlant * max(world.y - uGroundLevel, 0.0);
    gl_Position = uView * vec4(world.x, uGroundLevel, world.z, 1.0);
})";

constexpr std::string_view kShadowFragment = R"(
uniform vec3 uShadow;
out vec4 color;
void main() { color = vec4(uShadow, 1.0); })";

// The opening is a fan without vertex data, its corners pulled inside the bounds; the shaft under it is traced per
// pixel, from hole to joined hole.
constexpr std::string_view kShaftVertex = R"(
uniform mat4 uView, uToBounds, uFromBounds;
uniform vec4 uHoles[MAX_HOLES];
uniform vec2 uBoundsHalf;
uniform float uTurnPerVertex;
out vec3 vWorld;
out vec2 vInBounds;
void main() {
    float angle = float(gl_VertexID) * uTurnPerVertex;
    vec4 world = vec4(uHoles[0].xyz + vec3(sin(angle), 0.0, cos(angle)) * uHoles[0].w, 1.0);
    vec4 inBounds = uToBounds * world;
    inBounds.xz = clamp(inBounds.xz, -uBoundsHalf, uBoundsHalf);
    vInBounds = inBounds.xz;
    vWorld = (uFromBounds * inBounds).xyz;
    gl_Position = uView * vec4(vWorld, 1.0);
})";

// Solves for where the ray leaves each circle that it is inside (c < 0). From the centre of a
// circle of radius 2, with a = 0.25, b = 0 and c = -4, it travels sqrt(1) / 0.25 = 4, which is 2
// across. The rounds repeat because leaving one hole may lead into one already tried. The lower
// limits on the divisors cover a ray that points straight down.
constexpr std::string_view kShaftFragment = R"(
uniform vec4 uHoles[MAX_HOLES], uEye, uTop, uBottom;
uniform int uHoleCount;
uniform float uDepth;
uniform mat4 uToBounds;
uniform vec2 uBoundsHalf;
in vec3 vWorld;
in vec2 vInBounds;
out vec4 color;
void main() {
    vec3 ray = normalize(vWorld * uEye.w - uEye.xyz);
    float a = max(dot(ray.xz, ray.xz), 1e-6);
    float travelled = 0.0;
    for (int round = 0; round < uHoleCount; ++round) {
        for (int i = 0; i < uHoleCount; ++i) {
            vec2 offset = vWorld.xz + ray.xz * travelled - uHoles[i].xz;
            float b = dot(offset, ray.xz);
            float c = dot(offset, offset) - uHoles[i].w * uHoles[i].w;
            if (c < 0.0) travelled += (sqrt(b * b - a * c) - b) / a;
        }
    }
    // Where the bounds cut the opening off, the shaft's side is flat.
    vec2 way = (uToBounds * vec4(ray, 0.0)).xz;
    vec2 toSide = (uBoundsHalf - vInBounds * sign(way)) / max(abs(way), 1e-6);
    travelled = min(travelled, min(toSide.x, toSide.y));
    float shallow = 1.0 - min(travelled * abs(ray.y) / uDepth, 1.0);
    color = vec4(mix(uBottom.rgb, uTop.rgb, shallow * shallow), 1.0);
})";

// Colour is premultiplied here, as UseBlend expects. The third component of vUvHeight is the
// height above the floor, and the fragment shader discards where it is negative.
constexpr std::string_view kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uView;
uniform vec4 uColor, uTextureFrame;
uniform float uFloor;
out vec4 vColor;
out vec3 vUvHeight;
void main() {
    vColor = aColor * uColor;
    vColor.rgb *= vColor.a;
    vUvHeight = vec3(aUv * uTextureFrame.xy + uTextureFrame.zw, aPosition.y - uFloor);
    gl_Position = uView * vec4(aPosition, 1.0);
})";

constexpr std::string_view kQuadFragment = R"(
uniform sampler2D uTexture;
uniform bool uTextured;
in vec4 vColor;
in vec3 vUvHeight;
out vec4 color;
void main() {
    if (vUvHeight.z < 0.0) discard;
    color = uTextured ? vColor * texture(uTexture, vUvHeight.xy) : vColor;
})";

}  // namespace

const gl::Program& PlainModel() {
    static const gl::Program program(kModelVertex, kFlatFragment);
    return program;
}

// The limit defined here must be the one by which UseModelProgram cuts the lamp list, since it
// sizes the uniform arrays.
const gl::Program& FullModel() {
    static const gl::Program program(kModelVertex, kFullFragment,
                                     fmt::format("#define FULL\n#define MAX_LAMPS {}", kMaxLamps));
    return program;
}

const gl::Program& Shadow() {
    static const gl::Program program(kShadowVertex, kShadowFragment);
    return program;
}

const gl::Program& Shaft() {
    static const gl::Program program(kShaftVertex, kShaftFragment,
                                     fmt::format("#define MAX_HOLES {}", kMaxJoinedHoles));
    return program;
}

const gl::Program& Quads() {
    static const gl::Program program(kQuadVertex, kQuadFragment);
    return program;
}

}  // namespace engine::shaders
