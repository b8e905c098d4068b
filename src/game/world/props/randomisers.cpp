// State behaviours that keep a crowd or a herd from moving in step. Each draws anew when its state is entered.

#include "engine/animation/animator.h"
#include "engine/base/random.h"

namespace nebrix {
namespace {

using engine::Animator;
using engine::Looks;

// Draws one number on entry and leaves it in a float parameter chosen by the data, so the same
// class can serve different parameters.
class AnimatorFloatRandom final : public engine::StateBehaviour {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("ParameterName", _parameterName);
        fields.Required("min", _min);
        fields.Required("max", _max);
    }

    void OnStateEnter(Animator& animator) override { animator.SetFloat(_parameterName, Looks().Range(_min, _max)); }

private:
    std::string _parameterName;
    float _min = 0;
    float _max = 0;
};

class AnimatorIdleRandomiser final : public engine::StateBehaviour {
public:
    // A count of at least 1 keeps the upper end of the index draw above its lower end, 0.
    void Describe(engine::Fields& fields) override { fields.Required("animationCount", _animationCount).Range(1); }

    void OnStateEnter(Animator& animator) override {
        animator.SetInteger("IdleIndex", Looks().Range(0, _animationCount));
        animator.SetInteger("Speed_f", Looks().Range(1, 3));
    }

private:
    int _animationCount = 1;
};

class SetAnimalRandomiser final : public engine::StateBehaviour {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("ParameterName", _parameterName);
        // The draw starts at 0, so a negative maximum would turn its range round. A maximum of 0
        // leaves the parameter at 0.
        fields.Required("RandomiserMax", _randomiserMax).Range(0);
        fields.Required("speedName", _speedName);
        // The lowest speed is also the least maximum allowed. At 0.5 both ends meet and the speed
        // is fixed; at 1.5 the fastest animal may move at three times the pace of the slowest.
        fields.Required("speedMax", _speedMax).Range(kSpeedMin);
    }

    void OnStateEnter(Animator& animator) override {
        animator.SetFloat(_parameterName, Looks().Range(0.f, _randomiserMax));
        animator.SetFloat(_speedName, Looks().Range(kSpeedMin, _speedMax));
    }

private:
    static constexpr float kSpeedMin = 0.5f;

    std::string _parameterName;
    float _randomiserMax = 0;
    std::string _speedName;
    // Starts at the lower bound, so that the range is in order even before loading.
    float _speedMax = kSpeedMin;
};

ENGINE_RECORD(AnimatorFloatRandom);
ENGINE_RECORD(AnimatorIdleRandomiser);
ENGINE_RECORD(SetAnimalRandomiser);

}  // namespace
}  // namespace nebrix
