#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

/// The tap-to-play overlay, which holds the match frozen. A steering key counts as the tap.
class StartTimer final : public engine::Component, public engine::IPointerHandler, public IResettableActor {
public:
    /// The player has released the match.
    static engine::Signal<>& onPlay();
    /// The current match's overlay is still up.
    static bool IsWaiting();

    void Describe(engine::Fields& fields) override;

    bool isShowed() const { return _isShowed; }
    void OnClick();

    int resetPriority() const override { return 20; }
    int postResetPriority() const override { return 20; }
    void ResetActor() override {}
    void PostResetActor() override { node().Destroy(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    /// At the press rather than the release, so that the same touch steers.
    void OnPointerDown(const engine::Pointer&) override { OnClick(); }
    void ReleaseMatch();

    bool _setAsFirstSiblingAtStart = true;
    bool _playAnimation = true;
    bool _isShowed = false;
};

}  // namespace nebrix
