/*
 * Plays the part of a rewarded video with a card that counts down. Enabling the card starts the
 * count, which updates the label and the bar once a frame. When it ends, the card swaps its two
 * groups of nodes, and from then on a dismissal reports the reward as earned.
 */
#include "engine/base/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/desktop/sheet.h"

namespace platform::desktop {

/// Counts down; closing it counts as accepted only once the count has run out.
class RewardedAdCard final : public Sheet {
public:
    void Describe(engine::Fields& fields) override {
        Sheet::Describe(fields);
        // The bar's fill divides by this, so it must not be zero.
        fields.Required("seconds", _seconds).Range(1);
        fields.Required("countdown", _countdown);
        fields.Required("progress", _progress);
        fields.Required("whileCounting", _whileCounting);
        fields.Required("whenEarned", _whenEarned);
    }

    void Dismiss() override { Close(_isEarned); }

private:
    void OnEnable() override { StartRoutine(CountDown()); }

    engine::Routine CountDown() {
        for (float left = _seconds; left > 0;) {
            // Rounding up keeps the last second at 1 instead of 0: with 4.2 seconds left the label
            // says 5.
            _countdown->SetParameter("$", static_cast<int>(std::ceil(left)));
            _progress->SetFillAmount(1 - left / _seconds);
            co_await engine::NextFrame();
            left -= engine::Time::realDelta();
        }
        _isEarned = true;
        _whileCounting->SetActive(false);
        _whenEarned->SetActive(true);
    }

    float _seconds = 0;
    engine::Ref<engine::Label> _countdown;
    engine::Ref<engine::Image> _progress;
    engine::Ref<engine::Node> _whileCounting;
    engine::Ref<engine::Node> _whenEarned;
    bool _isEarned = false;
};
ENGINE_COMPONENT(RewardedAdCard);

}  // namespace platform::desktop
