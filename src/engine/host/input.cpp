/*
 * Collects input in one snapshot while the game reads another, so that what it reads stays fixed
 * for a frame. The Send methods write to Next, the queries read Current, and BeginFrame moves the
 * first into the second. No lock guards either snapshot, so sending and reading must not overlap
 * in time.
 */
#include "engine/host/input.h"

#include <bitset>
#include <set>
#include <vector>

namespace engine {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::F12) + 1>;
using Phase = PointerEvent::Phase;

struct Snapshot {
    // These carry over from frame to frame.
    Keys held;
    std::set<int> pointersDown;
    int placelessTouches = 0;
    Vec2 pointerPosition{0};

    // These start empty in each frame, since BeginFrame does not copy them back into Next.
    Keys pressed;
    Keys released;
    Keys typed;
    std::string text;
    std::vector<PointerEvent> pointerEvents;
    Vec2 wheel{0};
};

Snapshot& Current() {
    static Snapshot current;
    return current;
}

Snapshot& Next() {
    static Snapshot next;
    return next;
}

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

void DropTrailingMoves(std::vector<PointerEvent>& events, int pointer) {
    // Searching backwards finds the pointer's latest Down or Up, and base() then points just past
    // it. After Down 1, Move 1, Move 2, Move 1, both moves of pointer 1 go and that of pointer 2
    // stays. Without a Down or Up in this frame, base() is the beginning and all moves of the
    // pointer go.
    const auto lastPress = std::find_if(events.rbegin(), events.rend(), [pointer](const PointerEvent& event) {
        return event.pointer == pointer && event.phase != Phase::Move;
    });
    const auto isOwn = [pointer](const PointerEvent& event) { return event.pointer == pointer; };
    events.erase(std::remove_if(lastPress.base(), events.end(), isOwn), events.end());
}

}  // namespace

bool Input::IsHeld(Key key) {
    // Held at any moment between the two frames, so that Shift and a letter tapped together count together
    // even when the frames fall between their presses and releases.
    const Snapshot& current = Current();
    return current.held[Bit(key)] || current.pressed[Bit(key)] || current.released[Bit(key)];
}

bool Input::WasPressed(Key key) {
    return Current().pressed[Bit(key)];
}

bool Input::WasTyped(Key key) {
    return Current().typed[Bit(key)];
}

const std::string& Input::typedText() {
    return Current().text;
}

std::span<const PointerEvent> Input::pointerEvents() {
    return Current().pointerEvents;
}

int Input::touchCount() {
    return static_cast<int>(Current().pointersDown.size()) + Current().placelessTouches;
}

Vec2 Input::pointerPosition() {
    return Current().pointerPosition;
}

Vec2 Input::wheel() {
    return Current().wheel;
}

void Input::SendKey(Key key, bool down) {
    Snapshot& next = Next();
    // An automatic repeat sends another down while the key is held, which sets `typed` but not
    // `pressed`. A tap within one frame ends with `held` false and both `pressed` and `released`
    // set.
    if (down && !next.held[Bit(key)]) next.pressed.set(Bit(key));
    if (!down && next.held[Bit(key)]) next.released.set(Bit(key));
    if (down) next.typed.set(Bit(key));
    next.held[Bit(key)] = down;
}

void Input::SendText(std::string_view text) {
    Next().text += text;
}

void Input::SendPointer(PointerEvent event) {
    Snapshot& next = Next();
    // Drops what does not fit the pointer's state: a second Down, or a Move or Up of a pointer
    // that is not down. Hosts can therefore send mouse moves without checking the button.
    if (next.pointersDown.contains(event.pointer) == (event.phase == Phase::Down)) return;
    if (event.phase == Phase::Down) next.pointersDown.insert(event.pointer);
    if (event.phase == Phase::Up) {
        next.pointersDown.erase(event.pointer);
        DropTrailingMoves(next.pointerEvents, event.pointer);
    }
    next.pointerEvents.push_back(event);
    next.pointerPosition = event.position;
}

void Input::SendPlacelessTouches(int count) {
    // Replaces the count instead of adding to it, so a host may report the same fingers
    // repeatedly.
    Next().placelessTouches = count;
}

void Input::SendHover(Vec2 position) {
    Next().pointerPosition = position;
}

void Input::SendWheel(Vec2 notches) {
    Next().wheel += notches;
}

// Held keys are cleared without being marked as released, while each pointer gets a cancelled Up
// at the last known position. SendPointer takes the pointer out of the set, which is what ends the
// loop.
void Input::ReleaseAll() {
    Snapshot& next = Next();
    next.held.reset();
    next.placelessTouches = 0;
    while (!next.pointersDown.empty()) SendPointer({Phase::Up, *next.pointersDown.begin(), next.pointerPosition, true});
}

void Input::Restart() {
    Current() = {};
    Next() = {};
}

void Input::BeginFrame() {
    Snapshot& current = Current();
    current = std::move(Next());
    // The lasting state is copied back from `current`, because Next has just been moved from.
    Next() = {.held = current.held,
              .pointersDown = current.pointersDown,
              .placelessTouches = current.placelessTouches,
              .pointerPosition = current.pointerPosition};
}

}  // namespace engine
