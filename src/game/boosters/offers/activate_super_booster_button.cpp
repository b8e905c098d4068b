/*
 * Drives the button that offers a super booster: Initialize fills in the kind and the two
 * callbacks, SetState picks the look, and a tap runs the callback that fits the state. No time is
 * kept here, so the owner has to supply the seconds and the bar's share. The two free slide
 * functions give other offer panels the same movement.
 */
#include "game/boosters/offers/activate_super_booster_button.h"

#include "engine/ui/rect_transform.h"
#include "game/boosters/boosters_base.h"
#include "game/core/controls/button_effect.h"

namespace nebrix {
namespace {

constexpr float kOutsideX = -500;

}  // namespace

ENGINE_COMPONENT(ActivateSuperBoosterButton);

engine::Tween SlideOfferIn(engine::RectTransform& offer, float x) {
    // Starting from the outside position makes each entry look alike, wherever the panel was left.
    // With the default x it waits 0.2 seconds, then moves from -500 to 120 in 0.4.
    offer.SetAnchoredPosition({kOutsideX, offer.anchoredPosition().y});
    return offer.MoveX(x, 0.4f).Ease(engine::Ease::OutBack).Delay(0.2f);
}

engine::Tween SlideOfferOut(engine::RectTransform& offer) {
    return offer.MoveX(kOutsideX, 0.2f);
}

void ActivateSuperBoosterButton::Describe(engine::Fields& fields) {
    fields.Required("looks", _looks);
    fields.Required("icons", _icons);
    fields.Required("offer", _offer);
    fields.Required("timerBar", _timerBar);
    fields.Required("secondsPreview", _secondsPreview);
    fields.Required("timerText", _timerText);
    BaseButtonListener::Describe(fields);
}

void ActivateSuperBoosterButton::Initialize(BoosterType type, int activeSeconds, std::function<void()> onAvailable,
                                            std::function<void()> onInactive) {
    _onAvailable = std::move(onAvailable);
    _onInactive = std::move(onInactive);
    node().SetName(engine::EnumName(type));
    for (const auto& icon : _icons) icon->SetSprite(BoostersBase::GetIcon(type));
    _secondsPreview->SetParameter("$", activeSeconds);
    // A booster without a duration passes 0, which hides the preview.
    _secondsPreview->node().SetActive(activeSeconds > 0);
    SetState(State::Available);
}

void ActivateSuperBoosterButton::SetState(State state) {
    _state = state;
    ShowOnly(_looks, state);
    _offer->SetActive(state != State::Active);
    if (state == State::Active) node().Require<ButtonEffect>().Stop();
}

void ActivateSuperBoosterButton::SlideIn() {
    SlideOfferIn(rect());
}

engine::Tween ActivateSuperBoosterButton::SlideOut() {
    // OnClick skips an empty callback, so clearing both stops taps during the slide. Initialize
    // must run again before the button can be reused.
    _onAvailable = _onInactive = nullptr;
    return SlideOfferOut(rect()).OnComplete([this] { Hide(); });
}

void ActivateSuperBoosterButton::OnClick() {
    if (_state == State::Active) return;
    // The callback is copied before the call, so it may call SlideOut, which clears the members,
    // without destroying the function that is running.
    if (const auto action = _state == State::Available ? _onAvailable : _onInactive) action();
}

}  // namespace nebrix
