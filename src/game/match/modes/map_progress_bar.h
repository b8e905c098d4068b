#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

/// How much of the location both holes of an untimed duel have cleared.
class MapProgressBar final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetScore();

private:
    engine::Ref<engine::Image> _slider;
    engine::Ref<engine::Label> _precentText;
};

}  // namespace nebrix
