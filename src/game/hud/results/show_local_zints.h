#pragma once

#include "engine/base/text_format.h"
#include "engine/scene/component.h"
#include "game/core/state/local_information.h"
#include "game/hud/hud_support.h"

namespace nebrix {

/// The coins that a free-play match paid.
class ShowLocalZints final : public engine::Component {
public:
    void SetCount(int count) { WriteLabel(node(), engine::ToText(count)); }

private:
    void OnEnable() override { SetCount(LocalInformation::dzenZints); }
};

}  // namespace nebrix
