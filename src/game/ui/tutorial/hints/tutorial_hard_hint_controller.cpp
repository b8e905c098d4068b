/*
 * Show records a canvas's own sort order before lifting it above the fade, and Close puts that
 * order back.
 */
#include "game/ui/tutorial/hints/tutorial_hard_hint_controller.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace nebrix {

void TutorialHardHintController::Show(engine::Canvas& target) {
    // A second Show would record the lifted order as the canvas's own. With the fade at 100 and a
    // canvas at 5, it would store 101 over the 5, and Close would leave the canvas lifted.
    if (_activeHints.Contains(engine::Ref(target))) return;
    if (!_fade) _fade = _fadeTemplate.Instantiate(engine::World::persistent()).Require<engine::Canvas>();
    _fade->node().SetActive(true);
    _activeHints[target] = target.HasSortOrder() ? std::optional(target.sortOrder()) : std::nullopt;
    target.SetSortOrder(_fade->sortOrder() + 1);
}

void TutorialHardHintController::Close(engine::Canvas& target) {
    const std::optional<int>* order = _activeHints.Find(engine::Ref(target));
    if (!order) return;
    *order ? target.SetSortOrder(**order) : target.ClearSortOrder();
    _activeHints.Remove(engine::Ref(target));
    // An element that went with its screen was never closed.
    _activeHints.RemoveIf([](const auto& entry) { return !entry.first; });
    if (_activeHints.empty() && _fade) _fade->node().SetActive(false);
}

}  // namespace nebrix
