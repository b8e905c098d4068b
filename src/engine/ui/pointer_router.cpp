/*
 * Follows touches from press to release and tells the handlers of the nodes under them. Dispatch
 * reads the events in order and keeps a Touch per pointer id: Press fills it, Move may start a
 * drag through BeginDrag and then feeds it, and Release ends it before the entry is erased. The
 * handler lists are gathered at the press and at the start of the drag and kept in the Touch, so
 * the release goes to those that heard the beginning.
 */
#include "engine/ui/pointer_router.h"

#include "engine/host/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

/// In canvas units: how far a press may wander before it is a drag.
constexpr float kDragThreshold = 16;

template <class Handler>
std::vector<Ref<Handler>> HandlersOf(const Node& node) {
    std::vector<Ref<Handler>> handlers;
    for (const auto& component : node.components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsLive()) handlers.emplace_back(handler);
    }
    return handlers;
}

template <class Handler, class Argument>
void Tell(const std::vector<Ref<Handler>>& handlers, void (Handler::*event)(Argument), const auto& argument) {
    for (const Ref<Handler>& handler : handlers) {
        // An earlier handler may have destroyed this one, so each reference is tested just before
        // its call.
        if (!handler) continue;
        Guard([&] { ((*handler).*event)(argument); }, [&] { return dynamic_cast<Component&>(*handler).node().Path(); });
    }
}

/// The nearest node, from `node` up, with a handler that wants a drag this way.
Node* DragTarget(Node* node, Vec2 direction) {
    for (; node; node = node->parent()) {
        for (const auto& handler : HandlersOf<IDragHandler>(*node)) {
            if (handler->WantsDrag(direction)) return node;
        }
    }
    return nullptr;
}

}  // namespace

Node* PointerRouter::PressTarget(Node* hit) {
    while (hit && HandlersOf<IPointerHandler>(*hit).empty()) hit = hit->parent();
    return hit;
}

void PointerRouter::Dispatch() {
    for (const PointerEvent& event : Input::pointerEvents()) {
        if (event.phase == PointerEvent::Phase::Down) {
            // Replaces whatever is left under the same id, so no handlers carry over from an
            // earlier touch.
            Press(_touches[event.pointer] = {.pointer = {event.pointer, event.position, event.position}});
            continue;
        }
        const auto found = _touches.find(event.pointer);
        // Without a press there is nothing to follow, as when a mouse moves with no button down.
        if (found == _touches.end()) continue;
        Touch& touch = found->second;
        touch.pointer.delta = event.position - std::exchange(touch.pointer.position, event.position);
        if (event.phase == PointerEvent::Phase::Move) {
            Move(touch);
        } else {
            // IsClick is worked out before any handler hears the release, so what OnPointerUp
            // changes on the screen cannot affect it.
            Release(touch, !event.cancelled && IsClick(touch));
            _touches.erase(found);
        }
    }
    if (Input::wheel() != Vec2(0)) Wheel(Input::wheel());
}

void PointerRouter::Press(Touch& touch) {
    touch.hit = Interface::HitTest(touch.pointer.position);
    touch.pressed = PressTarget(touch.hit.get());
    TextField* field = TextField::focused();
    // A press on anything but the field itself takes the focus away, and so does one that finds no
    // handler.
    if (field && &field->node() != touch.pressed.get()) field->Unfocus();

    if (!touch.pressed) return;
    if (const auto* rect = touch.pressed->Get<RectTransform>()) touch.pressedArea = rect->worldRect();
    touch.pressHandlers = HandlersOf<IPointerHandler>(*touch.pressed);
    Tell(touch.pressHandlers, &IPointerHandler::OnPointerDown, touch.pointer);
}

void PointerRouter::Move(Touch& touch) {
    if (!World::MayRun(touch.hit.handle())) return;
    if (touch.dragHandlers.empty()) BeginDrag(touch);
    for (const auto& handler : touch.dragHandlers) {
        // One handler that exists but is not live holds back this move for them all; destroyed
        // ones are merely skipped by Tell.
        if (handler && !dynamic_cast<Component&>(*handler).IsLive()) return;
    }
    Tell(touch.dragHandlers, &IDragHandler::OnDrag, touch.pointer);
}

void PointerRouter::BeginDrag(Touch& touch) {
    const Vec2 travel = touch.pointer.position - touch.pointer.pressPosition;
    // The pointer is in pixels, so the threshold is scaled: at a factor of 2 it is 32 pixels.
    if (glm::length(travel) < kDragThreshold * Canvas::scaleFactor()) return;
    const Node* target = DragTarget(touch.hit.get(), travel);
    // `dragHandlers` stays empty, so the question is put again at the next move, perhaps with
    // another direction.
    if (!target) return;

    touch.dragHandlers = HandlersOf<IDragHandler>(*target);
    if (target != touch.pressed.get()) {
        // Another node takes the touch over. The pressed one is released now, and its list is
        // emptied so that Release cannot tell it a second time.
        Tell(std::exchange(touch.pressHandlers, {}), &IPointerHandler::OnPointerUp, touch.pointer);
    }
    Tell(touch.dragHandlers, &IDragHandler::OnBeginDrag, touch.pointer);
}

bool PointerRouter::IsClick(const Touch& touch) {
    if (!touch.dragHandlers.empty() || !touch.pressed) return false;
    const auto reaches = [&](Vec2 point) { return PressTarget(Interface::HitTest(point)) == touch.pressed.get(); };
    // A button that shrinks while it is held may have slipped from under a finger at its edge.
    return reaches(touch.pointer.position) ||
           (touch.pressedArea.Contains(touch.pointer.position) && reaches(touch.pressedArea.center()));
}

void PointerRouter::Release(Touch& touch, bool clicks) {
    Tell(touch.pressHandlers, &IPointerHandler::OnPointerUp, touch.pointer);
    if (clicks) Tell(touch.pressHandlers, &IPointerHandler::OnPointerClick, touch.pointer);
    Tell(touch.dragHandlers, &IDragHandler::OnEndDrag, touch.pointer);
}

void PointerRouter::Wheel(Vec2 notches) {
    Node* hit = Interface::HitTest(Input::pointerPosition());
    // A plain wheel also moves what only scrolls sideways.
    Node* target = DragTarget(hit, notches);
    // The swapped direction serves only to find a node, (0, 1) asking as (1, 0); OnWheel still
    // gets the notches as they came.
    if (!target) target = DragTarget(hit, {notches.y, notches.x});
    if (target) Tell(HandlersOf<IDragHandler>(*target), &IDragHandler::OnWheel, notches);
}

}  // namespace engine
