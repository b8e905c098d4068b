#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Fades, greys or mutes a node and all below it.
class CanvasGroup final : public Element {
public:
    void Describe(Fields& fields) override;

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// This component is the tween's target.
    Tween Fade(float alpha, float seconds);

    /// When off, the controls below do nothing, though they still stop a touch.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When off, touches pass through to whatever lies behind.
    bool blocks() const { return _blocks; }
    void SetBlocks(bool blocks) { _blocks = blocks; }
    void SetGreyed(bool greyed) { _greyed = greyed; }

    void Affect(Inherited& inherited) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocks = true;
    bool _greyed = false;
};

}  // namespace engine
