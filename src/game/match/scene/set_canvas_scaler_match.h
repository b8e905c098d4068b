#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace nebrix {

/// Tells the match's HUD canvas whether to follow the screen's width or its height. On a screen near 4:3 the HUD
/// takes its own setting; on any other it goes halfway between the two.
class SetCanvasScalerMatch final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The camera whose shape decides.
    void Initialize(engine::Camera& camera);
    void AwakeActor();
    void StartActor();

    /// What the canvas follows for a camera of that aspect.
    float MatchFor(float aspect) const;

private:
    engine::Ref<engine::Camera> _mainCamera;
    float _specialValue = 0;
    engine::Ref<engine::Canvas> _thisCanvasScaler;
};

}  // namespace nebrix
