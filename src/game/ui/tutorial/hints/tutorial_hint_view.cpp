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
    _closeAnimation->Play(engine::WhileAlive(this, [this] { node().SetActive(_isOpen); }));
}

void TutorialHintView::SetTerm(std::string_view term) {
    _hintText->SetTerm(term);
}

void TutorialHintView::OnLateUpdate() {
    constexpr float kMargin = 20;
    const float screenWidth = static_cast<float>(engine::Screen::size().x);
    const float reach = (_bubble->size().x / 2 + kMargin) * engine::Canvas::scaleFactor();
    engine::Vec3 position = _bubble->node().position();
    position.x = std::clamp(node().position().x, reach, std::max(reach, screenWidth - reach));
    _bubble->node().SetPosition(position);
}

}  // namespace nebrix
