#pragma once

#include "engine/render/line_renderer.h"

namespace nebrix {

/// Keeps a line stretched between two moving nodes, with its texture running along it.
class ContinuousLineRenderer final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetMaterial(const engine::Material& material) { _lineRenderer->SetMaterial(material); }
    void SetMaterialTexture(engine::TexturePtr texture) { _lineRenderer->material().texture = std::move(texture); }
    void SetWidth(float width) { _lineRenderer->SetWidth(width); }
    void SetOffsets(engine::Vec3 fromOffset, engine::Vec3 toOffset);
    void SetTargets(engine::Node& from, engine::Node& to);

    void StartDrawing() { _isActive = true; }
    /// The line stays as it was last drawn, as it does when one of its ends is gone.
    void StopDrawing() { _isActive = false; }

private:
    void OnUpdate() override;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    bool _isNeedMoveMaterialTexture = false;
    /// Repeats a second.
    float _textureOffsetSpeed = 1;
    bool _horizontalTextureOffset = true;
    bool _verticalTextureOffset = false;

    bool _isActive = false;
    engine::Ref<engine::Node> _from;
    engine::Ref<engine::Node> _to;
    engine::Vec3 _fromOffset{0};
    engine::Vec3 _toOffset{0};
    engine::Vec2 _mainTextureOffset{0};
};

}  // namespace nebrix
