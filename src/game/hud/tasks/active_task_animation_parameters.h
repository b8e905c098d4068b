#pragma once

#include "engine/data/record.h"
#include "game/core/animation/curves_presets.h"

namespace nebrix {

/// The pace of the task widget, in seconds.
class ActiveTaskAnimationParameters final : public engine::Record {
public:
    static const ActiveTaskAnimationParameters& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// How long a task stays, and one that has just been finished.
    float waitDuration = 2;
    float waitDoneDuration = 1;
    float slideDuration = 1;
    CurveDropDown moveSpeedAnimation;
    float showDotDuration = 1;

    // When all are done.
    float sizeDuration = 0.5f;
    float scaleCheckDuration = 0.3f;
    float progressHideDuration = 0.3f;
    CurveDropDown checkScaleCurve;
    CurveDropDown backScaleCurve;
};

}  // namespace nebrix
