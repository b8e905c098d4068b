/*
 * Holds the state and the widgets of one booster button. The state decides which look is shown and
 * whether a tap counts, and the two ShowLeft methods change only their own widget, never the
 * state.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/state_looks.h"
#include "game/boosters/types/booster.h"
#include "game/core/controls/base_button_listener.h"

namespace nebrix {

/// A button of the booster bar.
class ActivateBoosterButton final : public BaseButtonListener {
public:
    // A button at Inactive returns to Ready when its count rises above 0 and its booster is
    // available. InactiveBySuperBooster does not react to the count.
    enum class State { Ready, Active, Cooldown, Inactive, InactiveBySuperBooster };

    void Describe(engine::Fields& fields) override;

    /// `activate` is called for a tap in the Ready state.
    void Initialize(Booster& booster, std::function<void(Booster&, ActivateBoosterButton&)> activate);
    void SetState(State state);
    void UpdateCount();
    void ShowSecondsLeft(int seconds) { _secondsText->SetText(std::to_string(seconds)); }
    // 1 at the start of a cooldown, falling towards 0.
    void ShowCooldownLeft(float share) { _cooldownFill->SetFillAmount(share); }

    State currentState() const { return _currentState; }
    BoosterType boosterType() const { return _type; }

private:
    void OnClick() override;

    StateLooks<State> _looks;
    std::vector<engine::Ref<engine::Image>> _icons;
    engine::Ref<engine::Label> _countText;
    engine::Ref<engine::Label> _secondsText;
    engine::Ref<engine::Image> _cooldownFill;

    /// Gone once the match is over.
    engine::Ref<Booster> _booster;
    BoosterType _type{};
    std::function<void(Booster&, ActivateBoosterButton&)> _activate;
    State _currentState = State::Ready;
};

}  // namespace nebrix
