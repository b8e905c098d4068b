#include "engine/render/renderer.h"

#include <malloc.h>

#include <list>

#include "engine/host/graphics_context.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/passes/scene_painter.h"

namespace engine {
namespace {

constexpr Color kNothing{0, 0, 0, 0};

DrawStats& frameStats() {
    static DrawStats stats;
    return stats;
}

void PrepareContext() {
    // A software driver frees and takes back megabytes every frame; returning them to the system costs page faults.
    [[maybe_unused]] static const int keptHeap = mallopt(M_TRIM_THRESHOLD, 1 << 30);
    GraphicsContext::Require();
    gl::CollectGarbage();
}

const gl::Framebuffer& OffscreenTarget() {
    static std::optional<gl::Framebuffer> target;
    if (!target || target->size() != Screen::size()) target.emplace(Screen::size());
    return *target;
}

DrawList Collect(const Camera& camera) {
    DrawList list(camera.view());
    for (const Drawable* drawable : Drawable::live()) {
        if (!camera.layers().Has(drawable->node().layer())) continue;
        Guard([&] { drawable->Submit(list); }, [&] { return drawable->node().Path(); });
    }
    return list;
}

/// The cameras draw one over another, with antialiasing, on a framebuffer of that size.
void DrawCameras(std::span<const Camera* const> cameras, Size size, GLuint framebuffer) {
    std::list<DrawList> lists;
    std::list<ScenePainter> painters;
    for (const Camera* camera : cameras) painters.emplace_back(lists.emplace_back(Collect(*camera)), frameStats());
    const gl::Framebuffer& target = ScenePainter::BeginTarget(size, cameras.front()->background().value_or(kNothing));
    for (ScenePainter& painter : painters) {
        if (&painter != &painters.front()) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        painter.Paint();
    }
    target.CopyTo(framebuffer);
}

void DrawOn(GLuint framebuffer) {
    frameStats() = {};
    std::vector<const Camera*> screenCameras;
    for (const Camera* camera : Camera::TakeDue()) {
        if (const TexturePtr& texture = camera->texture()) {
            DrawCameras({&camera, 1}, texture->size(), gl::Framebuffer(texture->Resolve()).id());
        } else {
            if (camera->background()) screenCameras.clear();
            screenCameras.push_back(camera);
        }
    }
    if (!screenCameras.empty()) DrawCameras(screenCameras, Screen::size(), framebuffer);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Screen::size().x, Screen::size().y);
    if (screenCameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Renderer::onOverlay().Emit(Screen::size());
    gl::ResetState();
}

}  // namespace

void Renderer::DrawFrame() {
    PrepareContext();
    DrawOn(GraphicsContext::HasWindow() ? 0 : OffscreenTarget().id());
    if (!GraphicsContext::HasWindow()) glFinish();
}

Bitmap Renderer::Capture() {
    PrepareContext();
    DrawOn(OffscreenTarget().id());
    OffscreenTarget().Bind();
    Bitmap bitmap(Screen::size());
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

Signal<Size>& Renderer::onOverlay() {
    static Signal<Size> signal;
    return signal;
}

const DrawStats& Renderer::stats() {
    return frameStats();
}

}  // namespace engine
