#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/rig.h"

namespace engine {

class Animator;

/// Code on one state of one animator. Register a subclass with ENGINE_RECORD and list it in the state's `behaviours`.
class StateBehaviour : public Record {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}

    /// It is not called again until its animator is rebound.
    void Destroy() { _destroyed = true; }
    bool IsDestroyed() const { return _destroyed; }

private:
    friend class Animator;

    bool _destroyed = false;
};

/// A test of one parameter: "Shoot_b", "!Shoot_b", "Speed_f > 0.5"; also <, == and !=.
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater };

    std::string parameter;
    Test test = Test::NotEqual;
    float value = 0;
};

template <>
struct Codec<AnimatorCondition> {
    static void Load(AnimatorCondition& condition, const DataNode& data, const LoadContext&);
};

/// Chooses among clips by named parameters; see docs/effects.md. It enters its first state at its first update, and
/// holds its pose while disabled. A parameter that was never given or set reads as 0.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// Goes to that state at the next update. Throws when there is none.
    void Play(std::string_view state);
    /// Back to the rest pose, the parameters of the data and, at the next update, the first state.
    void Rebind();
    /// Empty before the first state is entered.
    std::string_view state() const;

private:
    struct Transition {
        std::string to;
        std::vector<AnimatorCondition> when;
        /// Waits until the clip has played through; so does a transition without conditions.
        bool atEnd = false;

        void Describe(Fields& fields);
    };

    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
        /// Multiplies the speed.
        std::string speedParameter;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;

        void Describe(Fields& fields);
    };

    void AfterLoad() override;
    void OnUpdate() override;

    size_t IndexOf(std::string_view state) const;
    bool Holds(const AnimatorCondition& condition) const;
    const Transition* FindTransition(bool clipEnded) const;
    void Take(const Transition& transition);
    void Enter(size_t state);
    void Tell(void (StateBehaviour::*event)(Animator&));

    std::vector<State> _states;
    std::vector<Transition> _fromAnyState;
    OrderedMap<std::string, float> _parameters;
    std::vector<std::string> _triggers;
    bool _unscaledTime = false;

    OrderedMap<std::string, float> _changed;
    Rig _rig;
    std::optional<size_t> _current;
    std::optional<size_t> _requested = 0;
    float _time = 0;
};

}  // namespace engine
