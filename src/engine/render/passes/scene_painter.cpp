/*
 * Sorts a draw list into batches and paints them in a fixed order of passes. The constructor
 * culls, settles the ground level and hands each model to the batch that suits its height,
 * blending and bounds; Paint() then runs the passes over those batches. The passes work together
 * through the depth and stencil buffers: shadows and holes leave marks there, and the solid models
 * are tested against the hole marks later. GL state is reset between passes, so each one sets what
 * it needs, while the marks stay.
 */
#include "engine/render/passes/scene_painter.h"

#include <algorithm>
#include <list>

#include "engine/base/stable_sort.h"
#include "engine/data/data_files.h"
#include "engine/render/passes/shaders.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
constexpr size_t kKeptTargets = 4;
/// A model smaller than this on screen is drawn with its simple mesh; smaller than that, without a shadow.
constexpr float kSimpleBelowPixels = 44;
constexpr float kShadowlessBelowPixels = 7;
/// Resting bodies and rounding dip this far under the ground without counting as sinking.
constexpr float kGroundTolerance = 0.05f;
/// The sun is taken to stand at least this high, so that shadows stay finite.
constexpr float kLowestSun = 0.2f;
/// In radii of the hole: where its wall and where a falling model have turned wholly dark.
constexpr float kShaftDarkDepth = 1.5f;
constexpr float kModelDarkDepth = 2.2f;
constexpr int kHoleSides = 64;
// Both marks share one stencil buffer without a clear in between. A hole's mark replaces a
// shadow's, so the two values must differ from each other and from the cleared 0.
constexpr GLint kShadowMark = 1;
constexpr GLint kHoleMark = 2;
/// Stands for the ground level where there is no ground.
constexpr float kBottomless = -1e9f;
/// Stands for holes' bounds where there are none; finite, so that the shaft's sums stay finite.
constexpr float kBoundless = 1e9f;

struct Daylight {
    Vec3 ambientSide;
    Vec3 ambientTop;
    float wrap = 0;
    Vec3 sun;
    Vec3 shadow;

    void Describe(Fields& fields) {
        fields.Required("ambientSide", ambientSide);
        fields.Required("ambientTop", ambientTop);
        fields.Required("wrap", wrap);
        fields.Required("sun", sun);
        fields.Required("shadow", shadow);
    }
};

// Read once, on the first call, and kept for the rest of the run.
const Daylight& daylight() {
    static const auto loaded = LoadValue<Daylight>(DataFiles::Read("lighting"));
    return loaded;
}

const DataCheck kLightingCheck("lighting", [](const std::string&) { daylight(); });

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Called from the constructor for the whole list, culled models included, so that these textures
// are ready before the passes draw with them.
void ResolveTexture(const Material* material) {
    if (material && material->texture) material->texture->Resolve();
}

void UseTexture(const gl::Program& program, const Material& material) {
    program.Set("uTextured", material.texture ? 1 : 0);
    program.Set("uTextureFrame", Vec4(material.textureScale, material.textureOffset));
    if (!material.texture) return;
    // A sampler, not the texture's own setting, because the interface may show the same picture clamped.
    static const GLuint repeating = [] {
        GLuint sampler = 0;
        glGenSamplers(1, &sampler);
        // The default minifying filter expects mipmaps. Wrapping is left alone because a new
        // sampler repeats by default.
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        return sampler;
    }();
    material.texture->Resolve().Bind(1);
    glBindSampler(1, repeating);
    program.Set("uTexture", 1);
}

// Colours arrive premultiplied, hence GL_ONE for the source. A source of 0.3 with alpha 0.5 over
// 0.8 gives 0.3 + 0.8 * 0.5 = 0.7 when blended normally, and 1.1, cut to 1, when additive.
void UseBlend(Blend blend) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// Draws only where the stencil buffer compares so with `mark`.
void UseStencil(GLenum comparison, GLint mark, GLenum write = GL_KEEP) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(comparison, mark, 0xFF);
    // The mark is written just where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, write);
}

// With the test off, GL writes no depth either, whatever the depth mask says. GL_LEQUAL lets a
// surface pass against its own depth, which PaintSeeThrough relies on when it draws a model twice.
void UseDepthTest(bool tested) {
    tested ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

Bounds Around(Vec3 center, float reach) {
    return {center - reach, center + reach};
}

}  // namespace

// The list runs from the latest used size to the oldest. Splicing moves a target without copying
// it, so a returned reference holds until four other sizes have been asked for and push it off the
// end.
const gl::Framebuffer& ScenePainter::BeginTarget(Size size, Color background) {
    static std::list<gl::Framebuffer> targets;
    if (auto found = std::ranges::find(targets, size, &gl::Framebuffer::size); found != targets.end()) {
        targets.splice(targets.begin(), targets, found);
    } else {
        targets.emplace_front(size, kSamples);
        if (targets.size() > kKeptTargets) targets.pop_back();
    }
    targets.front().Bind();
    // Must come before the clear, because glClear obeys the write masks that earlier drawing may
    // have left.
    gl::ResetState();
    const Vec3 premultiplied = Rgb(background) * background.a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return targets.front();
}

// The order matters: FindGround may take its level from the first visible hole, and Sort needs
// both the level and the ground batch. The painter keeps references and pointers into the list,
// which must therefore outlive it.
ScenePainter::ScenePainter(const DrawList& list, DrawStats& stats) : _list(list), _view(list.view()), _stats(stats) {
    const Vec3 sun = list.sun().direction;
    // With the sun's direction at (0.6, -0.8, 0) this is (0.75, -1, 0): a point 2 above the ground
    // casts its shadow 1.5 further along x. At y = -0.1 the divisor is held at 0.2.
    _slant = Vec3(sun.x, 0, sun.z) / std::max(-sun.y, kLowestSun) - kUp;
    for (const LampDraw& lamp : list.lamps()) {
        if (_view.Sees(Around(lamp.position, lamp.range))) _lamps.push_back(lamp);
    }
    for (const HoleDraw& hole : list.holes()) {
        if (_view.Sees(Around(hole.center, 2 * hole.radius))) _holes.push_back(&hole);
    }
    FindGround();
    for (const ModelDraw& draw : list.models()) {
        ResolveTexture(draw.material);
        if (!draw.ground) Sort(draw);
    }
    for (const DrawList::Effect& effect : list.effects()) ResolveTexture(effect.material);
    // The ground is left out because its layers must stay in order of height.
    for (MeshBatch* batch : {&_shadows, &_standing, &_bounded, &_sinking}) batch->Group();
}

// Layers are sorted from the lowest up, so that higher ones paint over lower ones, and layers of
// equal height keep the list's order. The level is that of the lowest layer even if it is out of
// view; without layers, the first visible hole supplies it.
void ScenePainter::FindGround() {
    std::vector<const ModelDraw*> layers;
    for (const ModelDraw& draw : _list.models()) {
        if (draw.ground) layers.push_back(&draw);
    }
    StableSortBy(layers, [](const ModelDraw* draw) { return draw->matrix[3].y; });
    for (const ModelDraw* draw : layers) {
        if (_view.Sees(draw->model->bounds().Transformed(draw->matrix))) _ground.Add({&draw->model->mesh, draw});
    }
    if (!layers.empty()) {
        _groundLevel = layers.front()->matrix[3].y;
    } else if (!_holes.empty()) {
        _groundLevel = _holes.front()->center.y;
    }
}

// The shadow is judged before the model itself is culled, because a model out of view can still
// cast a shadow into it. A see-through model goes to its own list whatever its height, and a
// bounded one is not checked for sinking.
void ScenePainter::Sort(const ModelDraw& draw) {
    const Bounds bounds = draw.model->bounds().Transformed(draw.matrix);
    const float level = _groundLevel.value_or(kBottomless);
    if (draw.castsShadow && !_ground.empty() && _list.sun().shadowStrength > 0 && bounds.max.y > level) {
        // Moves the box's top onto the ground. With a slant of (0.75, -1, 0), the level at 0 and a
        // box from x = 0 to 1 that is 2 high, the reach is (1.5, -2, 0) and the shade spans x = 0
        // to 2.5.
        const Vec3 reach = _slant * (bounds.max.y - level);
        Bounds shade = bounds;
        shade.Include({bounds.min + reach, bounds.max + reach});
        shade.min.y = shade.max.y = level;
        if (_view.Sees(shade) &&
            glm::length(shade.size()) * _view.PixelsPerUnit(shade.center()) >= kShadowlessBelowPixels) {
            _shadows.Add({&draw.model->shadowMesh, &draw});
        }
    }
    if (!_view.Sees(bounds)) return;

    MeshBatch::Item item{&DetailFor(*draw.model, bounds), &draw};
    if (item.material().blend != Blend::Opaque || draw.color.a < 1) {
        _seeThrough.push_back(item);
    } else if (draw.bounded) {
        // Below the ground level, minus the tolerance, a model counts as sinking: at level 0, a
        // lowest point of -0.04 still stands and -0.06 sinks.
        _bounded.Add(item);
    } else if (bounds.min.y < level - kGroundTolerance) {
        item.mesh = &draw.model->mesh;  // It may tumble, and the simple mesh has no underside.
        item.darkDepth = DarkDepthAt(bounds.center());
        _sinking.Add(item);
    } else {
        _standing.Add(item);
    }
}

// Measures the box's diagonal at its centre: a diagonal of 2 at 20 pixels per unit gives 40 and
// the simple mesh, while at 25 it gives 50 and the full one.
const Mesh& ScenePainter::DetailFor(const Model& model, const Bounds& bounds) const {
    const float pixels = glm::length(bounds.size()) * _view.PixelsPerUnit(bounds.center());
    return pixels < kSimpleBelowPixels ? model.simpleMesh : model.mesh;
}

// Picks the hole whose edge is nearest, not its centre; inside a hole the gap is negative. With
// radius 1 at distance 3 (gap 2) and radius 4 at distance 5 (gap 1), the second wins and yields 4
// * 2.2 = 8.8. Without holes the result is 1, which keeps the shader's division valid.
float ScenePainter::DarkDepthAt(Vec3 point) const {
    if (_holes.empty()) return 1;
    const auto gap = [point](const HoleDraw* hole) {
        return glm::length(Vec2(point.x - hole->center.x, point.z - hole->center.z)) - hole->radius;
    };
    return std::ranges::min(_holes, {}, gap)->radius * kModelDarkDepth;
}

void ScenePainter::Paint() {
    // Effects go before see-through models, whose depth would otherwise hide them.
    using Pass = void (ScenePainter::*)();
    for (Pass pass : {&ScenePainter::PaintGround, &ScenePainter::PaintShadows, &ScenePainter::PaintLampPools,
                      &ScenePainter::PaintHoles, &ScenePainter::PaintSolids, &ScenePainter::PaintEffects,
                      &ScenePainter::PaintSeeThrough}) {
        (this->*pass)();
        gl::ResetState();
        // A software driver starts to rasterise only at a flush: this way its threads fill the ground and the
        // shadows, most of the screen, while this thread hands over the models.
        if (pass == &ScenePainter::PaintGround || pass == &ScenePainter::PaintShadows) glFlush();
    }
    // A bound sampler overrides the settings of whatever texture is on its unit, and
    // MeshBatch::Draw changes the winding, so both go back to GL's defaults for later drawing.
    glBindSampler(1, 0);
    glFrontFace(GL_CCW);
}

// Blending is chosen again for each material, since opaque layers and blended markings alternate
// in order of height. No lamps are passed, because PaintLampPools adds their light afterwards.
void ScenePainter::PaintGround() {
    _ground.Draw(_stats, [this](const Material& material) {
        material.blend == Blend::Opaque ? glDisable(GL_BLEND) : UseBlend(material.blend);
        UseModelProgram(material, Depths::NotReached, {}, Cut::None);
    });
}

void ScenePainter::PaintShadows() {
    if (_shadows.empty()) return;
    const gl::Program& program = shaders::Shadow();
    program.Use();
    program.Set("uView", _view.matrix());
    program.Set("uSlant", _slant);
    // Set whenever this pass runs, because Sort adds shadows only when the ground batch has
    // something in it.
    program.Set("uGroundLevel", *_groundLevel);
    // The result is multiplied into the ground. At strength 0.5, a shadow value of 0.6 becomes a
    // factor of 0.8; at strength 0 it would be 1 and change nothing.
    program.Set("uShadow", Lerp(Vec3(1), daylight().shadow, _list.sun().shadowStrength));
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    // Each pixel is darkened once, however many shadows fall on it. Without the mark, two
    // overlapping factors of 0.8 would leave 0.64.
    UseStencil(GL_NOTEQUAL, kShadowMark, GL_REPLACE);
    _shadows.Draw(_stats, [](const Material&) {});
}

// The ground's faces are too large to be lit at their corners, so each lamp lays a pool of light on it.
void ScenePainter::PaintLampPools() {
    if (_ground.empty() || _lamps.empty()) return;
    static const Material glow{.texture = Texture::Named("glow")};
    DrawList pools(_view);
    for (const LampDraw& lamp : _lamps) {
        const float height = std::abs(lamp.position.y - *_groundLevel);
        if (height >= lamp.range) continue;
        // The pool is the circle in which the ground cuts the lamp's sphere. A range of 5 at
        // height 3 gives a radius of 4 and a strength of 1 - 3/5 = 0.4.
        const float radius = std::sqrt(lamp.range * lamp.range - height * height);
        const auto corner = [&](float u, float v) {
            const Vec3 position(lamp.position.x + (2 * u - 1) * radius, *_groundLevel,
                                lamp.position.z + (2 * v - 1) * radius);
            return QuadCorner{position, {u, v}, lamp.color.WithAlpha(1 - height / lamp.range)};
        };
        pools.AddQuad(glow, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    ResolveTexture(&glow);
    glEnable(GL_BLEND);
    // Adds light in proportion to what is missing to full brightness: 0.5 over 0.8 gives 0.8 + 0.5
    // * 0.2 = 0.9, so pools do not burn out. The target's alpha is left as it was.
    glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    PaintQuads(glow, pools.corners());
}

// All shafts are painted and marked before any rim. The rims are then kept off the marked pixels,
// so that where holes run together no rim crosses the shared opening.
void ScenePainter::PaintHoles() {
    MeshBatch rims;
    UseStencil(GL_ALWAYS, kHoleMark, GL_REPLACE);
    for (const HoleDraw* hole : _holes) {
        PaintShaft(*hole);
        if (hole->rim.model) rims.Add({&hole->rim.model->mesh, &hole->rim});
    }
    UseStencil(GL_NOTEQUAL, kHoleMark);
    PaintModels(rims, Depths::NotReached, {}, Cut::AtHoleBounds);
}

void ScenePainter::PaintShaft(const HoleDraw& hole) {
    // The hole's own circle must come first, because the vertex shader builds the opening from
    // entry 0.
    std::vector<Vec4> joined{Vec4(hole.center, hole.radius)};
    const HoleDraw* widest = &hole;
    for (const HoleDraw* other : _holes) {
        // Circles join when they truly overlap: radii 1 and 2 join at 2.5 apart but not at 3.
        // Holes reached only through a third one are not gathered.
        if (other == &hole || glm::distance(other->center, hole.center) >= other->radius + hole.radius) continue;
        if (joined.size() < shaders::kMaxJoinedHoles) joined.emplace_back(other->center, other->radius);
        // The widest neighbour sets the depth and colours, even if the array was too full to take
        // it, so that a small hole blends into the large one it opens into.
        if (other->radius > widest->radius) widest = other;
    }
    const gl::Program& program = shaders::Shaft();
    program.Use();
    program.Set("uView", _view.matrix());
    // The fourth component selects the kind of ray. With 0 the shader's ray is the view direction
    // for every pixel; with 1 it runs from the eye to the pixel.
    program.Set("uEye", _view.orthographic() ? Vec4(-_view.forward(), 0) : Vec4(_view.position(), 1));
    program.Set("uHoles", joined);
    program.Set("uHoleCount", static_cast<int>(joined.size()));
    program.Set("uToBounds", glm::inverse(_list.holeBounds().frame));
    program.Set("uFromBounds", _list.holeBounds().frame);
    program.Set("uBoundsHalf", glm::min(_list.holeBounds().half, Vec2(kBoundless)));
    program.Set("uTurnPerVertex", 2 * kPi / kHoleSides);
    program.Set("uDepth", widest->radius * kShaftDarkDepth);
    program.Set("uTop", widest->shaftTop);
    program.Set("uBottom", widest->shaftBottom);
    glDrawArrays(GL_TRIANGLE_FAN, 0, kHoleSides);
    _stats.drawCalls += 1;
}

// Sinking models are drawn twice with opposite stencil tests: outside the holes they are clipped
// at the ground, and inside them they show whole. Together the two draws cover each pixel once.
// Without visible holes no pixel bears the mark, so the second is skipped.
void ScenePainter::PaintSolids() {
    UseDepthTest(true);
    PaintModels(_standing, Depths::NotReached, _lamps);
    PaintModels(_bounded, Depths::NotReached, _lamps, Cut::AtHoleBounds);
    UseStencil(GL_NOTEQUAL, kHoleMark);
    PaintModels(_sinking, Depths::Clipped, _lamps);
    UseStencil(GL_EQUAL, kHoleMark);
    if (!_holes.empty()) PaintModels(_sinking, Depths::Shown, _lamps);
}

// Sorted by the distance of the model's origin along the view, negated so that the farthest comes
// first: depths 4 and 10 become -4 and -10, and 10 is drawn first. Each item gets a batch of its
// own, which keeps that order.
void ScenePainter::PaintSeeThrough() {
    StableSortBy(_seeThrough, [this](const MeshBatch::Item& item) {
        return -glm::dot(Vec3(item.draw->matrix[3]), _view.forward());
    });
    for (const MeshBatch::Item& item : _seeThrough) {
        MeshBatch single;
        single.Add(item);
        const Cut cut = item.draw->bounded ? Cut::AtHoleBounds : Cut::None;
        UseDepthTest(!item.material().onTop);
        // Depth goes first, so that only the nearest surface is blended.
        if (item.material().blend != Blend::Additive) {
            glDepthMask(GL_TRUE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            PaintModels(single, Depths::Clipped, {}, cut);
        }
        glDepthMask(GL_FALSE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        UseBlend(item.material().blend);
        PaintModels(single, Depths::Clipped, {}, cut);
    }
}

// False sorts before true, so effects marked onTop come after all others, and within each group
// the farthest goes first. None writes depth, so they do not hide one another or the see-through
// models painted next.
void ScenePainter::PaintEffects() {
    std::vector<const DrawList::Effect*> effects;
    for (const DrawList::Effect& effect : _list.effects()) effects.push_back(&effect);
    StableSortBy(effects, [this](const DrawList::Effect* effect) {
        return std::pair(effect->material->onTop, -glm::dot(effect->position, _view.forward()));
    });
    for (const DrawList::Effect* effect : effects) {
        UseDepthTest(!effect->material->onTop);
        glDepthMask(GL_FALSE);
        UseBlend(effect->material->blend);
        PaintQuads(*effect->material, std::span(_list.corners()).subspan(effect->firstCorner, effect->cornerCount));
        gl::ResetState();
    }
}

// The corners must come in fours, in order around each quad, as it is split along the line from
// corner 0 to corner 2. Two quads of 8 corners become 12 vertices, counted as 4 triangles.
void ScenePainter::PaintQuads(const Material& material, std::span<const QuadCorner> corners) {
    static const gl::VertexArray array;
    static const gl::Buffer buffer;
    std::vector<QuadCorner> triangles;
    for (size_t quad = 0; quad < corners.size(); quad += 4) {
        for (size_t corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(corners[quad + corner]);
    }
    array.Bind();
    buffer.Upload(triangles);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(QuadCorner), offsetof(QuadCorner, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(QuadCorner), offsetof(QuadCorner, uv));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(QuadCorner), offsetof(QuadCorner, color));

    const gl::Program& program = shaders::Quads();
    program.Use();
    program.Set("uView", _view.matrix());
    program.Set("uColor", material.color);
    // The shader drops whatever lies below this height. An onTop material, or a view without a
    // ground level, gets a floor so low that nothing is cut.
    program.Set("uFloor", _groundLevel && !material.onTop ? *_groundLevel - kGroundTolerance : kBottomless);
    UseTexture(program, material);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    _stats.drawCalls += 1;
    _stats.triangles += static_cast<int>(triangles.size() / 3);
}

void ScenePainter::PaintModels(const MeshBatch& batch, Depths depths, std::span<const LampDraw> lamps, Cut cut) {
    glEnable(GL_CULL_FACE);
    batch.Draw(_stats, [&](const Material& material) { UseModelProgram(material, depths, lamps, cut); });
}

void ScenePainter::UseModelProgram(const Material& material, Depths depths, std::span<const LampDraw> lamps,
                                   Cut cut) const {
    // The plain program is chosen when nothing asks for what the full one adds. A new feature in
    // the full shader needs its condition here, or models that use it may be drawn without it.
    const bool plain = depths == Depths::NotReached && lamps.empty() && !material.texture &&
                       material.blend == Blend::Opaque && cut == Cut::None;
    const gl::Program& program = plain ? shaders::PlainModel() : shaders::FullModel();
    program.Use();
    program.Set("uView", _view.matrix());
    program.Set("uToSun", -_list.sun().direction);
    program.Set("uSunColor", Rgb(_list.sun().color));
    program.Set("uAmbientSide", daylight().ambientSide);
    program.Set("uAmbientTop", daylight().ambientTop);
    program.Set("uWrap", daylight().wrap);
    program.Set("uDirect", daylight().sun);
    program.Set("uLit", material.lit ? 1.f : 0.f);
    if (plain) return;

    std::vector<Vec4> places;
    std::vector<Vec4> colors;
    // Lamps past the limit are ignored, in list order and not by distance.
    for (const LampDraw& lamp : lamps.first(std::min<size_t>(lamps.size(), shaders::kMaxLamps))) {
        places.emplace_back(lamp.position, lamp.range);
        colors.emplace_back(Rgb(lamp.color), 1);
    }
    program.Set("uLampPlaces", places);
    program.Set("uLampColors", colors);
    program.Set("uLampCount", static_cast<int>(places.size()));
    // Sunk by a hair, so that faces which lie on the ground are not clipped by rounding.
    program.Set("uGroundLevel", _groundLevel.value_or(kBottomless) - kGroundTolerance / 10);
    program.Set("uClipped", depths == Depths::Clipped ? 1 : 0);
    program.Set("uDark", _holes.empty() ? Vec3(0) : Rgb(_holes.front()->shaftBottom));
    program.Set("uBounded", cut == Cut::AtHoleBounds ? 1 : 0);
    program.Set("uToBounds", glm::inverse(_list.holeBounds().frame));
    program.Set("uBoundsHalf", glm::min(_list.holeBounds().half, Vec2(kBoundless)));
    UseTexture(program, material);
}

}  // namespace engine
