/*
 * Keeps the list of live drawables, where each knows its own index, so that leaving takes no
 * search.
 */
#include "engine/render/drawable.h"

namespace engine {
namespace {

std::vector<Drawable*>& liveDrawables() {
    static auto& drawables = *new std::vector<Drawable*>;
    return drawables;
}

}  // namespace

const std::vector<Drawable*>& Drawable::live() {
    return liveDrawables();
}

void Drawable::OnEnable() {
    _liveIndex = liveDrawables().size();
    liveDrawables().push_back(this);
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& drawables = liveDrawables();
    // The last one fills the gap and learns its new index. If this is the last, both writes change
    // nothing.
    drawables.back()->_liveIndex = _liveIndex;
    drawables[_liveIndex] = drawables.back();
    drawables.pop_back();
}

}  // namespace engine
