#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/view.h"

namespace engine {

/// One model to draw. Copies of a model that share a material are drawn together.
struct ModelDraw {
    const Model* model = nullptr;
    Mat4 matrix{1};
    Tints tints;
    /// Multiplies the whole model. An alpha below 1 makes it see-through, which costs a draw of its own.
    Color color;
    /// Null for the standard one.
    const Material* material = nullptr;
    bool castsShadow = true;
    /// Flat and level: painted face over face before all else, receives the shadows, and is opened by holes.
    bool ground = false;
    /// Cut off at the holes' bounds, as the opening is: for what rims a hole.
    bool bounded = false;
};

/// An opening in the ground.
struct HoleDraw {
    Vec3 center{0};
    float radius = 1;
    Color shaftTop;
    Color shaftBottom;
    /// Its model may be null.
    ModelDraw rim;
};

/// Where holes may open: a rectangle about a frame's origin, across its X and Z. A hole that reaches past an edge is
/// cut off there, and its shaft has a flat side.
struct HoleBounds {
    /// From the frame into the world.
    Mat4 frame{1};
    Vec2 half{kInfinity};
};

struct SunDraw {
    /// The way that the light travels.
    Vec3 direction = FromEuler({55, 55, 0}) * kForward;
    Color color;
    /// 0 for none, 1 for full shadows.
    float shadowStrength = 1;
};

struct LampDraw {
    Vec3 position{0};
    float range = 10;
    Color color;
};

/// A corner of an unlit, two-sided quad.
struct QuadCorner {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

/// Everything that one view shows. What it points at must live until it is drawn.
class DrawList {
public:
    /// A run of quads with one material. Drawn after what is opaque, the farthest first.
    struct Effect {
        Vec3 position{0};
        const Material* material = nullptr;
        size_t firstCorner = 0;
        size_t cornerCount = 0;
    };

    explicit DrawList(const View& view) : _view(view) {}
    const View& view() const { return _view; }

    void Add(const ModelDraw& model) { _models.push_back(model); }
    void Add(const HoleDraw& hole) { _holes.push_back(hole); }
    void Add(const LampDraw& lamp) { _lamps.push_back(lamp); }
    void SetSun(const SunDraw& sun) { _sun = sun; }
    void SetHoleBounds(const HoleBounds& bounds) { _holeBounds = bounds; }

    /// Corners in order around the quad. Quads added in a row with one material make one draw.
    void AddQuad(const Material& material, const std::array<QuadCorner, 4>& corners);
    /// A quad that faces the camera, turned by `roll` degrees.
    void AddSprite(const Material& material, Vec3 position, Vec2 size, float roll, Color color);

    const std::vector<ModelDraw>& models() const { return _models; }
    const std::vector<HoleDraw>& holes() const { return _holes; }
    const std::vector<LampDraw>& lamps() const { return _lamps; }
    const SunDraw& sun() const { return _sun; }
    const HoleBounds& holeBounds() const { return _holeBounds; }
    const std::vector<Effect>& effects() const { return _effects; }
    const std::vector<QuadCorner>& corners() const { return _corners; }

private:
    View _view;
    std::vector<ModelDraw> _models;
    std::vector<HoleDraw> _holes;
    std::vector<LampDraw> _lamps;
    SunDraw _sun;
    HoleBounds _holeBounds;
    std::vector<Effect> _effects;
    std::vector<QuadCorner> _corners;
};

}  // namespace engine
