#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace nebrix {

/// Shows a time span on its node's label, in the two largest units.
class EventModeTimerText final : public engine::Component {
public:
    void SetValue(engine::TimeSpan time);
};

}  // namespace nebrix
