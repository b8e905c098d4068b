/*
 * Composes a frame from the cameras that are due. Those with a texture are drawn as they are met,
 * the others are gathered and drawn together into an off-screen frame, and the overlay comes last,
 * on top. DrawFrame copies that frame to the window and Capture reads it back. Both use the same
 * target and the same statistics, so a capture also replaces the figures that stats() reports.
 */
#include "engine/render/renderer.h"

#include <list>

#include "engine/host/graphics_context.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/passes/scene_painter.h"

namespace engine {
namespace {

constexpr Color kNothing{0, 0, 0, 0};
constexpr Color kBlack{0, 0, 0, 1};

DrawStats& frameStats() {
    static DrawStats stats;
    return stats;
}

void PrepareContext() {
    GraphicsContext::Require();
    gl::CollectGarbage();
}

/// The frame is put together here even when there is a window, whose own format may not take resolved samples.
const gl::Framebuffer& FrameTarget(Size size) {
    // Kept from one call to the next and rebuilt only when the size changes, as it does for a
    // capture at another scale.
    static std::optional<gl::Framebuffer> target;
    if (!target || target->size() != size) target.emplace(size);
    return *target;
}

DrawList Collect(const Camera& camera) {
    DrawList list(camera.view());
    for (const Drawable* drawable : Drawable::live()) {
        if (!camera.layers().Has(drawable->node().layer())) continue;
        // The path is passed as a function, so it need not be built for each drawable that submits
        // without trouble.
        Guard([&] { drawable->Submit(list); }, [&] { return drawable->node().Path(); });
    }
    return list;
}

/// The cameras draw one over another, with antialiasing.
void DrawCameras(std::span<const Camera* const> cameras, const gl::Framebuffer& destination, Color blank) {
    // Lists rather than vectors, because each painter is built on a reference to its DrawList,
    // which must not move as more are added.
    std::list<DrawList> lists;
    std::list<ScenePainter> painters;
    for (const Camera* camera : cameras) painters.emplace_back(lists.emplace_back(Collect(*camera)), frameStats());
    const gl::Framebuffer& target =
        ScenePainter::BeginTarget(destination.size(), cameras.front()->background().value_or(blank));
    for (ScenePainter& painter : painters) {
        // Later cameras keep the colours already drawn but start with fresh depth, so nothing from
        // an earlier camera can hide what they draw.
        if (&painter != &painters.front()) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        painter.Paint();
    }
    target.CopyTo(destination.id());
}

const gl::Framebuffer& Compose(int scale) {
    PrepareContext();
    frameStats() = {};
    std::vector<const Camera*> screenCameras;
    for (const Camera* camera : Camera::TakeDue()) {
        if (const TexturePtr& texture = camera->texture()) {
            DrawCameras({&camera, 1}, gl::Framebuffer(texture->Resolve()), kNothing);
        } else {
            // A background covers whatever was drawn before it, so the earlier cameras are
            // dropped. Of A, B with a background, and C, just B and C are drawn, and only the
            // first camera left can have a background.
            if (camera->background()) screenCameras.clear();
            screenCameras.push_back(camera);
        }
    }
    const gl::Framebuffer& frame = FrameTarget(Screen::size() * scale);
    if (!screenCameras.empty()) DrawCameras(screenCameras, frame, kBlack);
    frame.Bind();
    // The target still holds the previous frame, which would show through if no camera painted
    // over it.
    if (screenCameras.empty()) glClearBufferfv(GL_COLOR, 0, &kBlack.r);
    Renderer::onOverlay().Emit(frame.size());
    gl::ResetState();
    return frame;
}

}  // namespace

void Renderer::DrawFrame() {
    const gl::Framebuffer& frame = Compose(1);
    GraphicsContext::HasWindow() ? frame.CopyTo(0) : glFinish();
}

Bitmap Renderer::Capture(int scale) {
    return Compose(scale).Read();
}

Signal<Size>& Renderer::onOverlay() {
    static Signal<Size> signal;
    return signal;
}

const DrawStats& Renderer::stats() {
    return frameStats();
}

}  // namespace engine
