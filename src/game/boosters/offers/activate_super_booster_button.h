#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_type.h"
#include "game/boosters/state_looks.h"
#include "game/core/controls/base_button_listener.h"

namespace nebrix {

/// The offer of a super booster, which slides in from the left edge and then counts the booster's time.
class ActivateSuperBoosterButton final : public BaseButtonListener {
public:
    /// Inactive: no advertisement is loaded.
    enum class State { Available, Inactive, Active };

    void Describe(engine::Fields& fields) override;

    void Initialize(BoosterType type, int activeSeconds, std::function<void()> onAvailable,
                    std::function<void()> onInactive);
    void SetState(State state);
    void ShowSecondsLeft(int seconds) { _timerText->SetText(std::to_string(seconds)); }
    void ShowOfferLeft(float share) { _timerBar->SetFillAmount(share); }

    void SlideIn();
    /// For good: it takes no more taps, and is switched off outside the screen.
    engine::Tween SlideOut();

private:
    void OnClick() override;

    StateLooks<State> _looks;
    std::vector<engine::Ref<engine::Image>> _icons;
    /// What both looks of the waiting offer share.
    engine::Ref<engine::Node> _offer;
    engine::Ref<engine::Image> _timerBar;
    engine::Ref<engine::Label> _secondsPreview;
    engine::Ref<engine::Label> _timerText;

    std::function<void()> _onAvailable;
    std::function<void()> _onInactive;
    State _state = State::Available;
};

/// How an offer enters and leaves the screen.
engine::Tween SlideOfferIn(engine::RectTransform& offer, float x = 120);
engine::Tween SlideOfferOut(engine::RectTransform& offer);

}  // namespace nebrix
