#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace nebrix {

/// A button's answer to a press: it shrinks with a click and springs back. It can also bounce while it waits.
class ButtonEffect final : public engine::Component, public engine::IPointerHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// For whoever else scales the button: the scale at which it rests from now on.
    void SetStartScale(engine::Vec3 scale);
    void StartBounce();
    void Stop();

private:
    void OnCreate() override { SetStartScale(node().localScale()); }
    void OnEnable() override;
    void OnPointerDown(const engine::Pointer&) override;
    void OnPointerUp(const engine::Pointer&) override;
    void Bounce();
    void Settle();

    /// Takes the rest scale anew each time it is enabled.
    bool _notScaleReset = false;
    bool _bounce = false;
    bool _randomTime = false;
    bool _sound = true;
    /// The rest scale is the one in the data, and is never taken from the node.
    bool _customStartScale = false;
    float _bounceKoef = 1.1f;
    float _bounceTime = 1;
    engine::Ease _loopEase = engine::Ease::OutExpo;
    engine::Vec3 _startScale{1};

    bool _isStop = false;
    engine::Tween _idleBounce;
};

}  // namespace nebrix
