#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

/// Hides its node for as long as a reset takes.
class ResettableActor final : public engine::Component, public IResettableActor {
public:
    int resetPriority() const override { return 30; }
    int postResetPriority() const override { return 30; }
    void ResetActor() override { node().SetActive(false); }
    void PostResetActor() override { node().SetActive(true); }
};
ENGINE_COMPONENT(ResettableActor);

/// Gives the counter of dropped boosters its own colour back.
class AdditionalBoostersCount final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override { fields.Required("text", _text); }

    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 0; }
    void ResetActor() override { _text->SetColor(_startColor); }
    void PostResetActor() override {}

private:
    void OnCreate() override { _startColor = _text->color(); }

    engine::Ref<engine::Label> _text;
    engine::Color _startColor;
};
ENGINE_COMPONENT(AdditionalBoostersCount);

}  // namespace nebrix
