#pragma once

#include <initializer_list>

#include "engine/scene/component.h"

namespace nebrix {

/// The rows of the free-play results. Each time it is shown, the mode's handler chooses and orders them.
class ShowScoreText final : public engine::Component {
public:
    using Rows = std::initializer_list<engine::Ref<engine::Node>>;

    void Describe(engine::Fields& fields) override;

    /// Room for three rows, or for two.
    void SetBigArea();
    void SetSmallArea();
    static void SetObjectState(bool activeState, Rows objects);
    /// From the top down.
    static void SetOrderSiblingIndex(Rows objects);

    engine::Ref<engine::Node> kills;
    engine::Ref<engine::Node> points;
    engine::Ref<engine::Node> time;
    engine::Ref<engine::Node> percent;
    engine::Ref<engine::Node> percentTextGO;
    engine::Ref<engine::Node> place;
    engine::Ref<engine::Node> deviderGO;

private:
    void OnEnable() override;

    /// Heights.
    float _bigArea = 0;
    float _smallArea = 0;
};

}  // namespace nebrix
