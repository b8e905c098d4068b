#pragma once

#include "game/core/controls/base_button_listener.h"

namespace nebrix {

/// A button whose owner decides what is played.
class PlayMatchButton final : public BaseButtonListener {
public:
    void SetPlayAction(std::function<void()> playAction) { SetOnClick(std::move(playAction)); }
};

}  // namespace nebrix
