#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// The whole placement of a rectangle, for code that switches between placements.
struct RectTransformParameters {
    engine::Vec2 anchoredPosition{0};
    /// The size delta.
    engine::Vec2 size{0};
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 pivot{0.5f};
    engine::Vec3 rotation{0};
    engine::Vec3 scale{1};

    static RectTransformParameters Of(const engine::RectTransform& rect);
    void ApplyTo(engine::RectTransform& rect) const;
    void Describe(engine::Fields& fields);
};

/// Overrides a rectangle's placement in portrait, and gives it its own back in landscape, each time it is enabled.
class SetRectTransformParams final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { _portrait.Describe(fields); }

    /// Takes the present placement as the rectangle's own.
    void SaveParams() { SaveParams(*_thisRectTransform); }
    /// Makes this the rectangle that is placed from now on.
    void SaveParams(engine::RectTransform& rect);
    void ResetParameters();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(SaveAfterFirstFrame()); }
    engine::Routine SaveAfterFirstFrame();

    RectTransformParameters _portrait;
    std::optional<RectTransformParameters> _saved;
    engine::Ref<engine::RectTransform> _thisRectTransform;
};

}  // namespace nebrix
