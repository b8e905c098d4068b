#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace nebrix {

class DoAnimation;

/// The bubble of one hint. It slides sideways as far as it must to stay on the screen. A `room` in a layout, if it
/// names one, is there only while the bubble shows, so that the space kept for it is never left empty.
class TutorialHintView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show();
    void Hide();
    void SetTerm(std::string_view term);
    bool isOpen() const { return _isOpen; }

private:
    void OnLateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Label> _hintText;
    engine::Ref<engine::RectTransform> _bubble;
    engine::Ref<DoAnimation> _openAnimation;
    engine::Ref<DoAnimation> _closeAnimation;
    engine::Ref<engine::Node> _room;
    bool _isOpen = false;
    /// Where the data puts the bubble, across from the button.
    std::optional<float> _placedX;
};

}  // namespace nebrix
