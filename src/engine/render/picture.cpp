/*
 * Paints a still by collecting the same draws twice: the first list is only measured, to place an
 * orthographic camera around the subject, and the second is painted through that camera. PaintOn
 * runs these steps in order and copies the finished target into the caller's framebuffer.
 * ToTexture defers that work until the texture is first resolved, while ToBitmap does it at once
 * and reads the pixels back.
 */
#include "engine/render/picture.h"

#include "engine/data/data_files.h"
#include "engine/render/drawable.h"
#include "engine/render/layouts/layout_plan.h"
#include "engine/render/passes/scene_painter.h"

namespace engine {
namespace {

constexpr float kMargin = 1.06f;
/// From the camera's own heading, so that every picture is lit alike: over its left shoulder.
constexpr Vec3 kSunAngles{55, 55, 0};

/// `plan` keeps a layout's ground alive while it is drawn.
void Submit(const Picture& picture, const LayoutPlan& plan, DrawList& list) {
    if (const ModelPtr& model = picture.model) {
        list.Add(ModelDraw{.model = model.get(),
                           .tints = {picture.tint.value_or(model->tints[0]), picture.tint2.value_or(model->tints[1])}});
    }
    if (plan.ground) list.Add(ModelDraw{.model = plan.ground.get(), .ground = true});
    for (const Placement& placed : plan.placements) {
        if (placed.model)
            list.Add(ModelDraw{.model = placed.model.get(), .matrix = placed.matrix(), .tints = placed.tints});
    }
    if (picture.tree) {
        // The drawables are read from the template's prototype itself, so no copy of the tree is
        // made for a picture.
        for (const Drawable* drawable : const_cast<Node&>(picture.tree.prototype()).GetAllInChildren<Drawable>()) {
            if (drawable->enabled()) drawable->Submit(list);
        }
    }
}

/// Around all that the list shows, in the axes of a camera with that rotation.
Bounds Measure(const DrawList& list, Quat rotation) {
    // Only the rotation is undone, not a position, so Frame can turn the centre of these bounds
    // back into the world with the rotation alone.
    const Mat4 toCamera = glm::mat4_cast(glm::inverse(rotation));
    Bounds bounds;
    const auto include = [&](const ModelDraw& draw) {
        const Mat4 matrix = toCamera * draw.matrix;
        // Every vertex is turned on its own, because a turned bounding box would be larger than
        // the shape in it and leave the fit loose.
        for (const Mesh::Vertex& it : draw.model->mesh.vertices()) bounds.Include(Vec3(matrix * Vec4(it.position, 1)));
    };
    for (const ModelDraw& draw : list.models()) include(draw);
    for (const HoleDraw& hole : list.holes()) {
        // A hole without a rim model counts as a flat square, as wide as the hole, around its
        // centre.
        const Vec3 reach(hole.radius, 0, hole.radius);
        hole.rim.model ? include(hole.rim)
                       : bounds.Include(Bounds{hole.center - reach, hole.center + reach}.Transformed(toCamera));
    }
    return bounds;
}

View Frame(const Picture& picture, const LayoutPlan& plan) {
    const Quat rotation = FromEuler({picture.pitch, 180 + picture.turn, 0});
    // Measure needs just the draws and the rotation, so this first list gets a default lens at the
    // origin.
    DrawList list(View({}, Vec3(0), rotation, picture.size));
    Submit(picture, plan, list);
    const Bounds bounds = Measure(list, rotation);
    const Vec3 extent = bounds.size();
    // The lens is sized by height, so the width is converted by the picture's proportions. A
    // subject 4 wide and 1 tall needs a height of 4 in a 256 by 256 picture, but 2 in one of 512
    // by 256. The floor of 0.01 keeps the height above zero for a subject without extent.
    const float fit = std::max({extent.y, extent.x * picture.size.y / picture.size.x, 0.01f}) * kMargin;
    // With a depth of 4 the camera stands 6 from the fitted centre, so the subject lies 4 to 8
    // units away, well within the far plane at 18.
    const float distance = extent.z + 2;
    const Lens lens{.orthographic = true, .orthographicSize = picture.span.value_or(fit) / 2, .far = 3 * distance};
    // `at` is already a point in the world, whereas the measured centre is in the camera's axes
    // and has to be turned back.
    const Vec3 center = picture.at.value_or(rotation * bounds.center());
    return {lens, center - rotation * kForward * distance, rotation, picture.size};
}

void PaintOn(const Picture& picture, const gl::Framebuffer& framebuffer) {
    const LayoutPlan plan = picture.layout.empty() ? LayoutPlan() : LayoutPlan::Load(picture.layout);
    DrawList list(Frame(picture, plan));
    // The sun's heading follows the turn but not the pitch: at the default turn of 35 it is 55 +
    // 180 + 35 = 270 degrees.
    list.SetSun({.direction = FromEuler(kSunAngles + kUp * (180 + picture.turn)) * kForward});
    Submit(picture, plan, list);
    // Counted apart, so that painting a picture adds nothing to the frame's statistics.
    DrawStats stats;
    ScenePainter painter(list, stats);
    const gl::Framebuffer& target = ScenePainter::BeginTarget(picture.size, picture.background);
    painter.Paint();
    target.CopyTo(framebuffer.id());
}

}  // namespace

void Picture::Describe(Fields& fields) {
    fields.Optional("model", model);
    fields.Optional("layout", layout);
    fields.Optional("template", tree);
    fields.Optional("tint", tint);
    fields.Optional("tint2", tint2);
    fields.Optional("size", size).Range(1, 4096);
    fields.Optional("background", background);
    fields.Optional("turn", turn);
    fields.Optional("pitch", pitch).Range(-90, 90);
    fields.Optional("at", at);
    fields.Optional("span", span).Range(0.01f);
}

void Picture::AfterLoad() {
    // Checked here because ToTexture would otherwise not meet a missing layout until the texture
    // is first drawn.
    if (!model && layout.empty() && !tree) throw std::invalid_argument("a picture needs a model, layout or template");
    if (!layout.empty() && !DataFiles::Exists("layouts/" + layout)) {
        throw std::invalid_argument(fmt::format("there is no layout '{}'", layout));
    }
}

TexturePtr Picture::ToTexture() const {
    // The painter holds a copy of the picture, since it may run long after this one is gone;
    // Texture::Named calls this on a temporary.
    return std::make_shared<Texture>(size, [picture = *this](const gl::Texture& texture) {
        PaintOn(picture, gl::Framebuffer(texture));
        texture.GenerateMipmaps();
    });
}

Bitmap Picture::ToBitmap() const {
    const gl::Framebuffer framebuffer{Size(size)};
    PaintOn(*this, framebuffer);
    gl::CollectGarbage();
    return framebuffer.Read();
}

}  // namespace engine
