#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// Offers the ways to refill energy.
class EnergyPopupPanel final : public engine::Component {
public:
    void Open() { node().SetActive(true); }
    void Close() { node().SetActive(false); }
};

}  // namespace nebrix
