#pragma once

#include "engine/base/signal.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Something that the player operates. One that is not interactable is drawn greyed, unless `greyWhenOff` is false.
class Control : public Element, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Live, interactable, and in no group that is not.
    bool IsUsable() const;

    void Affect(Inherited& inherited) const override;

private:
    bool _interactable = true;
    bool _greyWhenOff = true;
};

}  // namespace engine
