#pragma once

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

namespace nebrix {

/// Alternative looks of one thing, of which one shows. In data, a map from state to node.
template <class State>
using Looks = engine::OrderedMap<State, engine::Ref<engine::Node>>;

template <class State>
void ShowLook(const Looks<State>& looks, State state) {
    for (const auto& [shownIn, look] : looks) look->SetActive(shownIn == state);
}

}  // namespace nebrix
