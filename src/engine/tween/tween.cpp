/*
 * Keeps the process-wide list of running tweens, steps it once a frame, and turns calls on weak
 * handles into writes to the states behind them. The constructor lists a new state, chained
 * setters fill it in, and AdvanceAll adds the frame's step to its elapsed time and plays it to
 * there. The list owns a standalone tween, while a sequence holds and plays its parts. An ended
 * tween stays listed until the next AdvanceAll takes it out.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

/// In order of creation. Ended tweens, and those that joined a sequence, leave it after the frame's pass.
std::vector<std::shared_ptr<TweenState>>& Running() {
    // Never destroyed: a callback may hold on to any other static.
    static auto& running = *new std::vector<std::shared_ptr<TweenState>>;
    return running;
}

bool StandsAlone(const TweenState& state) {
    return !state.isPart && state.IsActive();
}

/// Tweens that are created on the way are left out.
template <class Visit>
void ForEachRunning(Visit visit) {
    const auto& running = Running();
    // Goes by index up to the count at the start, because a visit may run callbacks that append
    // tweens and reallocate the list. Each state is tested just before its visit, so one that an
    // earlier callback ended is skipped.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (StandsAlone(*running[i])) visit(*running[i]);
    }
}

// An endless tween has loops of -1, so its length() is no real end. A paused tween is finished all
// the same, since the pause is tested in AdvanceAll alone.
void Finish(TweenState& state, Callbacks callbacks) {
    if (state.loops != Tween::kForever) state.PlayTo(state.length(), callbacks);
}

}  // namespace

Tween::Tween(const Object* target, float seconds, Track track) {
    const auto& state = Running().emplace_back(std::make_shared<TweenState>());
    state->target = target ? target->handle() : Handle();
    state->duration = std::max(seconds, 0.f);
    state->track = std::move(track);
    _state = state;
}

template <class Member, class Value>
Tween Tween::With(Member member, Value value) const {
    if (const auto state = _state.lock()) (*state).*member = std::move(value);
    return *this;
}

// Drops the curve, which would otherwise win over the named ease in TweenState::Show.
Tween Tween::Ease(engine::Ease ease) const {
    return With(&TweenState::ease, ease).With(&TweenState::curve, std::nullopt);
}

Tween Tween::Ease(Curve curve) const {
    return With(&TweenState::curve, std::move(curve));
}

Tween Tween::Delay(float seconds) const {
    return With(&TweenState::delay, std::max(seconds, 0.f));
}

// Zero counts as one pass, and any negative number as endless.
Tween Tween::Loops(int count, LoopType type) const {
    return With(&TweenState::loops, count < 0 ? kForever : std::max(count, 1)).With(&TweenState::loopType, type);
}

Tween Tween::Unscaled(bool unscaled) const {
    return With(&TweenState::unscaled, unscaled);
}

Tween Tween::From() const {
    if (const auto state = _state.lock(); state && state->IsActive()) {
        // Must come before apply(1), which overwrites the value to be read. Taking the capture out
        // keeps the first frame from running it again and reading the end value as the start.
        if (const auto capture = std::exchange(state->track.capture, {})) capture();
        if (state->track.apply) state->track.apply(1);
    }
    return With(&TweenState::swapsEnds, true);
}

Tween Tween::OwnedBy(const Object* owner) const {
    return With(&TweenState::owner, owner->handle());
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With(&TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With(&TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnLoop(std::function<void()> callback) const {
    return With(&TweenState::onLoop, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(&TweenState::onComplete, std::move(callback));
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::SetPaused(bool paused) const {
    With(&TweenState::paused, paused);
}

void Tween::Kill() const {
    With(&TweenState::killed, true);
}

void Tween::Complete(Callbacks callbacks) const {
    if (const auto state = _state.lock()) Finish(*state, callbacks);
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::KillAllOf(const Object& target) {
    ForEachRunning([&](TweenState& state) { state.killed = state.target == target.handle(); });
}

void Tween::CompleteAllOf(const Object& target, Callbacks callbacks) {
    // The handle is taken first, because a callback that Finish runs may destroy the target.
    ForEachRunning([&, handle = target.handle()](TweenState& state) {
        if (state.target == handle) Finish(state, callbacks);
    });
}

bool Tween::IsAnimating(const Object& target) {
    return std::ranges::any_of(
        Running(), [&](const auto& state) { return state->target == target.handle() && StandsAlone(*state); });
}

void Tween::KillAll() {
    ForEachRunning([](TweenState& state) { state.killed = true; });
}

void Tween::CompleteAll(Callbacks callbacks) {
    ForEachRunning([callbacks](TweenState& state) { Finish(state, callbacks); });
}

void Tween::AdvanceAll() {
    ForEachRunning([](TweenState& state) {
        const float step = state.unscaled ? Time::realDelta() : Time::delta();
        if (step == 0 || state.paused || !World::MayRun(state.target)) return;
        state.PlayTo(state.elapsed += step, Callbacks::Run);
    });

    // Freed outside the list, because what a callback holds may start tweens as it dies.
    std::vector<std::shared_ptr<TweenState>> ended;
    std::erase_if(Running(), [&](const std::shared_ptr<TweenState>& state) {
        if (StandsAlone(*state)) return false;
        ended.push_back(state);
        return true;
    });
}

Sequence::Sequence(const Object* target) : Tween(target, 0, {}) {
    // The eased progress times the duration is the time to which the parts are played, so any
    // other ease would bend their timing.
    Ease(engine::Ease::Linear);
}

Sequence& Sequence::Append(const Tween& tween) {
    // Fixes the place of this part and of later joins: after a 2 s part joined by a 3 s one, the
    // next starts at 3.
    if (const auto state = _state.lock()) state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto state = _state.lock();
    return state ? Place(state->lastAppendedAt, tween) : *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    return Place(atSeconds, tween);
}

Sequence& Sequence::Place(double at, const Tween& tween) {
    const auto state = _state.lock();
    const auto part = tween._state.lock();
    if (!state || !part) return *this;
    if (part->loops == kForever) throw std::logic_error("a tween that loops forever cannot be part of a sequence");

    // From here on AdvanceAll no longer steps the part and drops it from the list; the entry in
    // `parts` keeps it alive.
    part->isPart = true;
    state->parts.insert(std::ranges::upper_bound(state->parts, at, {}, &TweenState::Part::at), {at, part});
    // Counts the part's delay and loops as they are now, so set them before adding it. Placed at 3
    // with a delay of 0.5 and two passes of 1 s, it ends at 5.5.
    state->duration = std::max(state->duration, at + part->length());
    return *this;
}

}  // namespace engine
