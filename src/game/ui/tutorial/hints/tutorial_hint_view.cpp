/*
 * Opens and closes a hint's bubble and, late in each frame, places it within the screen's width.
 * _isOpen changes at once, while the node stays active until the closing animation ends.
 */
#include "game/ui/tutorial/hints/tutorial_hint_view.h"

#include "engine/host/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"

namespace nebrix {

ENGINE_COMPONENT(TutorialHintView);

void TutorialHintView::Describe(engine::Fields& fields) {
    fields.Required("hintText", _hintText);
    fields.Required("bubble", _bubble);
    fields.Optional("openAnimation", _openAnimation);
    fields.Required("closeAnimation", _closeAnimation);
    fields.Optional("room", _room);
}

void TutorialHintView::Show() {
    if (std::exchange(_isOpen, true)) return;
    _closeAnimation->Kill(true);
    node().SetActive(true);
    if (_openAnimation) _openAnimation->Play();
}

void TutorialHintView::Hide() {
    if (!std::exchange(_isOpen, false)) return;
    if (!node().IsActive()) return node().SetActive(false);
    if (_openAnimation) _openAnimation->Kill(true);
    // Reads _isOpen when the animation ends, so a Show that came meanwhile keeps the node on.
    _closeAnimation->Play(engine::WhileAlive(this, [this] { node().SetActive(_isOpen); }));
}

// The bubble also goes with the button that it sits on.
void TutorialHintView::OnEnable() {
    if (_room) _room->SetActive(true);
}

void TutorialHintView::OnDisable() {
    if (_room) _room->SetActive(false);
}

void TutorialHintView::SetTerm(std::string_view term) {
    _hintText->SetTerm(term);
}

/// Keeps the bubble on the screen, however near its edge the button lies, at its place beside the button where it can.
void TutorialHintView::OnLateUpdate() {
    constexpr float kMargin = 20;
    // Taken once, because the bubble is moved below and a later reading would take the shifted
    // place for its own.
    if (!_placedX) _placedX = _bubble->anchoredPosition().x;
    const float scale = node().worldScale().x;
    const float width = _bubble->size().x * scale;
    const float margin = kMargin * engine::Canvas::scaleFactor();
    const float pivotX = node().position().x + *_placedX * scale;
    const float left = pivotX - _bubble->pivot().x * width;
    const float screenWidth = static_cast<float>(engine::Screen::size().x);
    // With a margin of 20, a screen 1000 wide and a bubble 300 wide, a left edge at 800 is held to
    // 680, a shift of -120. The max keeps the clamp's bounds in order when the bubble is too wide
    // to fit; its left edge then stays at the margin.
    const float shift = std::clamp(left, margin, std::max(margin, screenWidth - margin - width)) - left;
    engine::Vec3 position = _bubble->node().position();
    position.x = pivotX + shift;
    _bubble->node().SetPosition(position);
}

}  // namespace nebrix
