/*
 * Keeps every created camera in one list sorted by `order`, which both the choice of the main
 * camera and the drawing order rest on. Cameras join in OnCreate and leave in OnDestroy, so a
 * disabled one stays listed and can still be drawn by RenderOnce.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/host/screen.h"

namespace engine {
namespace {

/// Live or not, by rising order.
std::vector<Camera*>& cameras() {
    static auto& all = *new std::vector<Camera*>;
    return all;
}

}  // namespace

ENGINE_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", _lens.fieldOfView).Range(0.1f, 179);
    fields.Optional("orthographic", _lens.orthographic);
    fields.Optional("orthographicSize", _lens.orthographicSize).Range(0.001f);
    fields.Optional("near", _lens.near).Range(0.001f);
    fields.Optional("far", _lens.far).Range(0.01f);
    fields.Optional("layers", _layers);
    fields.Optional("background", _background);
    fields.Optional("order", _order);
    fields.Optional("texture", _textureSize).Range(1, 4096);
    fields.Operation("RenderOnce", this, &Camera::RenderOnce);
}

Camera* Camera::main() {
    // The list is sorted, so the first match has the lowest order.
    const auto found = std::ranges::find_if(cameras(), [](Camera* it) { return it->IsLive() && !it->_textureSize; });
    return found == cameras().end() ? nullptr : *found;
}

const TexturePtr& Camera::texture() const {
    // Made when first asked for, then kept, so that later calls share one texture.
    if (_textureSize && !_texture) _texture = std::make_shared<Texture>(Size(*_textureSize));
    return _texture;
}

View Camera::view() const {
    return {_lens, node().position(), node().rotation(), _textureSize ? Size(*_textureSize) : Screen::size()};
}

float Camera::aspect() const {
    return _textureSize ? _textureSize->x / _textureSize->y : Screen::aspect();
}

std::vector<Camera*> Camera::TakeDue() {
    std::vector<Camera*> due;
    for (Camera* camera : cameras()) {
        // The exchange must come first: after IsLive, a live camera would skip it and keep its
        // request for a later frame.
        if (std::exchange(camera->_rendersOnce, false) || camera->IsLive()) due.push_back(camera);
    }
    return due;
}

void Camera::OnCreate() {
    // Goes behind cameras of equal order, so those keep their order of creation. Nothing sorts the
    // list again, so `_order` must be set by now.
    cameras().insert(std::ranges::upper_bound(cameras(), _order, {}, &Camera::_order), this);
}

void Camera::OnDestroy() {
    std::erase(cameras(), this);
}

}  // namespace engine
