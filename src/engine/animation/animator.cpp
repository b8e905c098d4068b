/*
 * Runs a state machine whose states each play one clip. Loading checks state names and tracks, so
 * that updates can rely on them. An update first enters a requested state, then advances the
 * clip's time, and then either takes one due transition or poses the rig. Parameters set at run
 * time lie in _changed, over those of the data; a trigger is such a parameter that a transition
 * clears when taken.
 */
#include "engine/animation/animator.h"

#include <sstream>

#include "engine/base/time.h"

namespace engine {

ENGINE_COMPONENT(Animator);

// Splits on whitespace, so the sign must stand apart: "Speed_f > 0.5" gives three words. A single
// word leaves no sign and is tested against 0: "Shoot_b" becomes NotEqual 0, and "!Shoot_b"
// becomes Shoot_b Equal 0.
void Codec<AnimatorCondition>::Load(AnimatorCondition& condition, const DataNode& data, const LoadContext&) {
    using enum AnimatorCondition::Test;
    static const OrderedMap<std::string, AnimatorCondition::Test> kTests{
        {"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}};

    std::istringstream words(data.AsText());
    std::string sign;
    std::string number;
    words >> condition.parameter >> sign >> number;
    if (sign.empty()) {
        const bool negated = condition.parameter.starts_with('!');
        condition = {condition.parameter.substr(negated ? 1 : 0), negated ? Equal : NotEqual, 0};
        return;
    }
    if (!kTests.Contains(sign)) data.Fail("a condition compares with ==, !=, < or >");
    condition.test = kTests.at(sign);
    condition.value = LoadValue<float>(data.WithText(number));
}

void Animator::Transition::Describe(Fields& fields) {
    fields.Required("to", to);
    fields.Optional("when", when);
    fields.Optional("atEnd", atEnd);
}

void Animator::State::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("clip", clip);
    fields.Optional("speed", speed).Range(0);
    fields.Optional("speedParameter", speedParameter);
    fields.Optional("behaviours", behaviours);
    fields.Optional("transitions", transitions);
}

void Animator::Describe(Fields& fields) {
    fields.Required("states", _states);
    fields.Optional("fromAnyState", _fromAnyState);
    fields.Optional("parameters", _parameters);
    fields.Optional("triggers", _triggers);
    fields.Optional("unscaledTime", _unscaledTime);
}

float Animator::GetFloat(std::string_view name) const {
    const float* value = _changed.Find(name);
    if (!value) value = _parameters.Find(name);
    return value ? *value : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    _changed[std::string(name)] = value;
}

void Animator::Play(std::string_view state) {
    _requested = IndexOf(state);
}

void Animator::Rebind() {
    _changed.clear();
    _rig.Bind({}, node());
    // Left empty so that the coming Enter tells no state of an exit.
    _current.reset();
    _requested = 0;
    for (const State& state : _states) {
        for (const auto& behaviour : state.behaviours) {
            if (behaviour) behaviour->_destroyed = false;
        }
    }
}

std::string_view Animator::state() const {
    return _current ? _states[*_current].name : std::string_view();
}

// IndexOf is called for its throw alone: a transition to an unknown state fails here and not when
// it is taken.
void Animator::AfterLoad() {
    if (_states.empty()) throw std::invalid_argument("an animator needs a state");
    for (const Transition& transition : _fromAnyState) IndexOf(transition.to);
    for (const State& state : _states) {
        Rig::Check(state.clip, node());
        for (const Transition& transition : state.transitions) IndexOf(transition.to);
    }
}

void Animator::OnUpdate() {
    // Cleared before Enter runs, so a Play called by a behaviour in there is kept for the next
    // update.
    if (_requested) Enter(*std::exchange(_requested, std::nullopt));
    if (!_current) return;

    const State& state = _states[*_current];
    const float speed = state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
    const float elapsed = _unscaledTime ? Time::realDelta() : Time::delta();
    _time += speed * elapsed;

    const float length = state.clip.length();
    // Tested before the time wraps: at 1.95 of a 2 second loop, a step of 0.1 gives 2.05, which
    // counts as ended and only then becomes 0.05. While no time passes nothing ends, but
    // transitions that wait on conditions alone can still be taken.
    if (const Transition* transition = FindTransition(elapsed > 0 && _time >= length)) {
        Take(*transition);
    } else if (elapsed > 0) {
        if (state.clip.loop() && length > 0) _time = Repeat(_time, length);
        _rig.Pose(_time);
    }
}

size_t Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(_states, state, &State::name);
    if (found == _states.end()) throw std::invalid_argument(fmt::format("the animator has no state '{}'", state));
    return static_cast<size_t>(found - _states.begin());
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case AnimatorCondition::Test::Equal: return value == condition.value;
        case AnimatorCondition::Test::NotEqual: return value != condition.value;
        case AnimatorCondition::Test::Less: return value < condition.value;
        case AnimatorCondition::Test::Greater: return value > condition.value;
    }
    return false;
}

// Transitions from any state come first, and in each list the first due one wins. In
// _fromAnyState, one that leads to the current state is passed over; it would otherwise restart
// that state at each update while its conditions hold.
const Animator::Transition* Animator::FindTransition(bool clipEnded) const {
    const auto isDue = [&](const Transition& transition) {
        const bool waits = transition.atEnd || transition.when.empty();
        return (clipEnded || !waits) && std::ranges::all_of(transition.when, [&](auto& it) { return Holds(it); });
    };
    for (const Transition& transition : _fromAnyState) {
        if (transition.to != state() && isDue(transition)) return &transition;
    }
    for (const Transition& transition : _states[*_current].transitions) {
        if (isDue(transition)) return &transition;
    }
    return nullptr;
}

// Clears just the triggers this transition tested, and before Enter, so that one set again in
// OnStateEnter is not lost.
void Animator::Take(const Transition& transition) {
    for (const AnimatorCondition& condition : transition.when) {
        if (std::ranges::count(_triggers, condition.parameter) > 0) SetBool(condition.parameter, false);
    }
    Enter(IndexOf(transition.to));
}

// The exit is told while _current is still the old state, the entry once the new one is bound and
// posed. Entering the current state again restarts it, with both calls.
void Animator::Enter(size_t state) {
    Tell(&StateBehaviour::OnStateExit);
    _current = state;
    _time = 0;
    _rig.Bind(_states[state].clip, node());
    _rig.Pose(0);
    Tell(&StateBehaviour::OnStateEnter);
}

void Animator::Tell(void (StateBehaviour::*event)(Animator&)) {
    if (!_current) return;
    for (const auto& behaviour : _states[*_current].behaviours) {
        if (behaviour && !behaviour->IsDestroyed()) ((*behaviour).*event)(*this);
    }
}

}  // namespace engine
