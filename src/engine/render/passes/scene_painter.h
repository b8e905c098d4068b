#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/render/passes/mesh_batch.h"

namespace engine {

/// Culls a draw list, sorts it into passes and draws them.
///
/// The ground writes no depth. It is painted first, face over face, so markings never fight; shadows are the models
/// pressed flat on it; holes are painted over both and marked in the stencil buffer, and whatever reaches below the
/// ground shows only where that mark is.
class ScenePainter {
public:
    /// Also paints the textures that the list needs, so make it before binding the target.
    ScenePainter(const DrawList& list, DrawStats& stats);

    /// On the bound framebuffer, whose depth and stencil must be clear.
    void Paint();

    /// A cleared, multisampled target of this size, bound. The few latest sizes are kept.
    static const gl::Framebuffer& BeginTarget(Size size, Color background);

private:
    void FindGround();
    void Sort(const ModelDraw& draw);
    const Mesh& DetailFor(const Model& model, const Bounds& bounds) const;
    float DarkDepthAt(Vec3 point) const;

    void PaintGround();
    void PaintShadows();
    void PaintLampPools();
    void PaintHoles();
    void PaintShaft(const HoleDraw& hole);
    void PaintSolids();
    void PaintSeeThrough();
    void PaintEffects();
    void PaintQuads(const Material& material, std::span<const QuadCorner> corners);

    /// Whether a pass may show what lies under the ground.
    enum class Depths { NotReached, Shown, Clipped };
    /// Whether a pass is cut off at the holes' bounds.
    enum class Cut { None, AtHoleBounds };
    void PaintModels(const MeshBatch& batch, Depths depths, std::span<const LampDraw> lamps = {}, Cut cut = Cut::None);
    void UseModelProgram(const Material& material, Depths depths, std::span<const LampDraw> lamps, Cut cut) const;

    const DrawList& _list;
    const View& _view;
    DrawStats& _stats;
    /// Unset in a view with neither ground nor holes.
    std::optional<float> _groundLevel;
    /// How far a shadow moves for each unit of its caster's height.
    Vec3 _slant{0};
    std::vector<LampDraw> _lamps;
    std::vector<const HoleDraw*> _holes;
    MeshBatch _ground;
    MeshBatch _shadows;
    MeshBatch _standing;
    /// Standing, and cut off at the holes' bounds.
    MeshBatch _bounded;
    MeshBatch _sinking;
    std::vector<MeshBatch::Item> _seeThrough;
};

}  // namespace engine
