/*
 * Shows a card as chosen or not and runs a supplied action on click; the click leaves the outline
 * alone, so the owner must switch the states.
 */
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace nebrix {

/// A mode's card in the free-play menu.
class ChooseMode final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::function<void()> action);
    void ToActiveState() { _activeOutline->SetActive(true); }
    void ToInactiveState() { _activeOutline->SetActive(false); }

private:
    engine::Ref<engine::Node> _activeOutline;
    engine::Ref<engine::Button> _button;
};

}  // namespace nebrix
