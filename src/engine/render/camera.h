#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// Looks along its node's forward axis and draws, while it is live, on the screen or on a texture of its own.
///     Camera: {fieldOfView: 12, layers: [Default], background: 4FCBF0}
///     Camera: {orthographic: true, orthographicSize: 1.5, layers: [Preview], texture: [512, 512]}
class Camera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The live screen camera of the lowest `order`; null when there is none.
    static Camera* main();

    float fieldOfView() const { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }
    float orthographicSize() const { return _lens.orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _lens.orthographicSize = halfHeight; }
    LayerMask layers() const { return _layers; }
    /// Without one, the camera draws over the cameras of lower `order`, or on a transparent texture.
    const std::optional<Color>& background() const { return _background; }

    /// What it draws on; null for a screen camera.
    const TexturePtr& texture() const;
    /// Draws on the next drawn frame even if the camera is disabled. Its texture then keeps the picture.
    void RenderOnce() { _rendersOnce = true; }

    View view() const;
    float aspect() const;
    /// Pixels from the bottom left, and in z the distance ahead of the camera (negative behind it).
    Vec3 WorldToScreen(Vec3 point) const { return view().ToScreen(point); }

    /// For the renderer: the cameras that draw this frame, by rising `order`. Uses up their RenderOnce.
    static std::vector<Camera*> TakeDue();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Lens _lens;
    LayerMask _layers;
    std::optional<Color> _background;
    int _order = 0;
    std::optional<Vec2> _textureSize;
    mutable TexturePtr _texture;
    bool _rendersOnce = false;
};

}  // namespace engine
