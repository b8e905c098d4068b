/*
 * Feeds soldiers' animators with loaded values and keeps their cycle of shooting and reloading
 * going. One parameter set serves both a component, which applies it at the start and after
 * resets, and a state behaviour, which applies it on entry. The cycle has no state of its own:
 * ShootCounter and ReloadController pass the shot count and two flags to each other through the
 * animator.
 */
#include <array>

#include "engine/animation/animator.h"
#include "game/match/reset/resettable.h"

namespace nebrix {
namespace {

using engine::Animator;

/// A value for each parameter of a soldier's animator, under that parameter's name.
class SoldierParameters {
public:
    void Describe(engine::Fields& fields) {
        // Takes each value by reference, so that loading writes into the arrays themselves.
        ForEach([&](std::string_view name, auto& value) { fields.Optional(name, value); });
    }

    void ApplyTo(Animator& animator) {
        // Integers and flags are also set as floats, a flag as 0 or 1.
        ForEach([&](std::string_view name, auto value) { animator.SetFloat(name, static_cast<float>(value)); });
    }

private:
    // A name and its value share an index. The value arrays take their sizes from these lists, so
    // a new name brings its own slot, and loading and applying both pick it up.
    static constexpr std::array kFloats{"Speed_f", "Head_Horizontal_f", "Head_Vertical_f", "Body_Horizontal_f",
                                        "Body_Vertical_f"};
    static constexpr std::array kIntegers{"Animation_int", "WeaponType_int", "DeathType_int", "ShootsCount"};
    static constexpr std::array kFlags{"Death_b",    "Jump_b",  "Crouch_b", "Grounded",
                                       "FullAuto_b", "Shoot_b", "Reload_b", "Static_b"};

    // The visitor must be generic, since it meets float, int and bool values in turn.
    void ForEach(const auto& visit) {
        for (size_t i = 0; i < kFloats.size(); ++i) visit(kFloats[i], _floats[i]);
        for (size_t i = 0; i < kIntegers.size(); ++i) visit(kIntegers[i], _integers[i]);
        for (size_t i = 0; i < kFlags.size(); ++i) visit(kFlags[i], _flags[i]);
    }

    // Zeroed, so that a field left out of the data is applied as 0 or false.
    std::array<float, kFloats.size()> _floats{};
    std::array<int, kIntegers.size()> _integers{};
    std::array<bool, kFlags.size()> _flags{};
};

/// Sets a soldier's parameters at the start and after every reset.
class SetMilitaryAnimatorValues final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override {
        _parameters.Describe(fields);
        fields.Optional("IsIdle", _isIdle);
    }

    int resetPriority() const override { return 8; }
    int postResetPriority() const override { return 8; }
    // Nothing is done in this phase; the values are set in the one after it.
    void ResetActor() override {}
    void PostResetActor() override { SetAnimatorParameters(); }

private:
    void OnStart() override { SetAnimatorParameters(); }

    void SetAnimatorParameters() {
        auto& animator = node().Require<Animator>();
        // ShootsCount is among these, so a reset also puts the shot count back to its loaded
        // value.
        _parameters.ApplyTo(animator);
        animator.SetBool("IsIdle", _isIdle);
    }

    SoldierParameters _parameters;
    bool _isIdle = false;
};

/// Sets them whenever its state is entered.
class SetStartParamsMilitary final : public engine::StateBehaviour {
public:
    void Describe(engine::Fields& fields) override { _parameters.Describe(fields); }
    void OnStateEnter(Animator& animator) override { _parameters.ApplyTo(animator); }

private:
    SoldierParameters _parameters;
};

/// On the shooting state: calls for a reload once the magazine is empty.
class ShootCounter final : public engine::StateBehaviour {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("bulletsCount", _bulletsCount).Range(1); }

    // A shot is counted as the state is left, so one pass through the state is one shot.
    void OnStateExit(Animator& animator) override {
        const int shots = animator.GetInteger("ShootsCount") + 1;
        animator.SetInteger("ShootsCount", shots);
        // With 7 bullets, the exits that bring the count to 1 through 6 stop here, and the seventh
        // asks for the reload. The test is for equality, so a count already past the limit asks
        // for none.
        if (shots != _bulletsCount) return;
        animator.SetBool("Reload_b", true);
        animator.SetBool("Shoot_b", false);
    }

private:
    int _bulletsCount = 7;
};

/// On the reloading state: goes back to shooting.
class ReloadController final : public engine::StateBehaviour {
public:
    void OnStateExit(Animator& animator) override {
        // Without this the next exit from shooting would count 8 and never match a magazine of 7.
        animator.SetInteger("ShootsCount", 0);
        animator.SetBool("Reload_b", false);
        animator.SetBool("Shoot_b", true);
    }
};

ENGINE_COMPONENT(SetMilitaryAnimatorValues);
ENGINE_RECORD(SetStartParamsMilitary);
ENGINE_RECORD(ShootCounter);
ENGINE_RECORD(ReloadController);

}  // namespace
}  // namespace nebrix
