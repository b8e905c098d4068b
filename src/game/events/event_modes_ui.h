#pragma once

#include "engine/scene/component.h"

namespace nebrix {

enum class ZintsEventType : uint8_t { Castle, Town };
enum class OddityEventType : uint8_t { Farm, Town, Paris, Castle, Necro };

/// The main menu's front to the timed events.
class EventModesUI final : public engine::Component {
public:
    // TODO: event modes: each starts its event, or extends it when it runs.
    void StartZintsEvent(ZintsEventType) {}
    void StartOddityEvent(OddityEventType, bool /*isNeedPopUp*/) {}
};

}  // namespace nebrix
