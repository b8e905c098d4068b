#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {
class Button;
}

namespace nebrix {

/// An area, usually a popup's backdrop, that clicks a button elsewhere when a touch on it is released.
class FadeButton final : public engine::Component, public engine::IPointerHandler {
public:
    bool interactable = true;

    void Describe(engine::Fields& fields) override;

private:
    void OnPointerUp(const engine::Pointer&) override;

    engine::Ref<engine::Button> _button;
};

}  // namespace nebrix
