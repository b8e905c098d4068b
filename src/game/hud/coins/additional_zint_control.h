#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace nebrix {

/// A coin picked up in the match, on its way to the HUD's counter. It counts for the match's total at once.
class AdditionalZintControl final : public engine::Component {
public:
    /// Sends a new one to the match's counter.
    static AdditionalZintControl& Launch();

    void Describe(engine::Fields& fields) override;

    void InitTempZintsCount(int count);

    /// Where it lands, as an anchored position beside the counter's label.
    engine::Vec2 zintPos{0};
    engine::Ref<engine::Label> counterLabel;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Fly();
    void Finish();

    float _jumpPower = 0;
    int _tempZintsCount = 1;
    /// How many copies of its sounds may overlap.
    int _soundsCount = 1;
};

}  // namespace nebrix
