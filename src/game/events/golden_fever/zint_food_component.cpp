/*
 * Spins a coin's model about the vertical axis and, when the coin is eaten, reports its price to
 * the listeners and then hands it to the HUD's coin control. The speed is drawn once, at creation,
 * from a random stream that the coins share.
 */
#include "game/events/golden_fever/zint_food_component.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/codecs.h"
#include "engine/host/application.h"
#include "engine/scene/node.h"
#include "game/hud/coins/additional_zint_control.h"

namespace nebrix {

ENGINE_COMPONENT(ZintFoodComponent);

void ZintFoodComponent::Describe(engine::Fields& fields) {
    fields.Required("body", _body);
    fields.Required("minRotationSpeed", _minRotationSpeed);
    fields.Required("maxRotationSpeed", _maxRotationSpeed);
    fields.Required("price", _price).Range(1);
    fields.Operation("OnEat", this, &ZintFoodComponent::OnEat);
}

void ZintFoodComponent::OnCreate() {
    // Each run of the game turns its coins alike.
    static engine::UntilShutdown<engine::Random> stream;
    engine::Random& looks = stream.Get([] { return engine::Random(0); });
    // The second draw picks the direction: a speed of 90 with a draw of 70 turns the coin at -90
    // degrees a second, and with a draw of 50 at 90.
    _rotationSpeed = looks.Range(_minRotationSpeed, _maxRotationSpeed) * (looks.Range(0, 100) > 50 ? -1.f : 1.f);
}

void ZintFoodComponent::OnUpdate() {
    _body->Rotate(engine::AngleAxis(_rotationSpeed * engine::Time::delta(), engine::kUp));
}

void ZintFoodComponent::OnEat() {
    onEat.Emit(_price);
    AdditionalZintControl::Launch().InitTempZintsCount(_price);
}

}  // namespace nebrix
