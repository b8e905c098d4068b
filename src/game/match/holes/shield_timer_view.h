#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace nebrix {

class DoAnimation;

/// Counts the seconds until the holes of a duel may eat each other.
class ShieldTimerView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Hides it until the match starts.
    void Init();
    void Show();
    void Hide();
    void StopTimerAndHide();
    void StartTimerListening();
    void StopTimerListening();
    void UpdateShieldText(int seconds);

private:
    engine::Routine FollowClock();

    engine::Ref<DoAnimation> _showAnimation;
    engine::Ref<DoAnimation> _hideAnimation;
    engine::Ref<engine::Label> _timeText;
    engine::RoutineHandle _countdown;
};

}  // namespace nebrix
