#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace nebrix {

/// The tap-to-play overlay, which holds the match frozen.
class StartTimer final : public engine::Component {
public:
    /// The player has released the match.
    static engine::Signal<>& onPlay();
    /// The current match's overlay is still up.
    static bool IsWaiting();

    void Describe(engine::Fields& fields) override;

    bool isShowed() const { return _isShowed; }
    void OnClick();

private:
    bool _isShowed = false;
};

}  // namespace nebrix
