#pragma once

#include "engine/base/ordered_map.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"

namespace nebrix {

/// A node for each state of a view; states may share one.
template <class State>
using StateLooks = engine::OrderedMap<State, engine::Ref<engine::Node>>;

template <class State>
void ShowOnly(const StateLooks<State>& looks, State state) {
    const engine::Ref<engine::Node> shown = looks.at(state);
    for (const auto& [other, look] : looks) look->SetActive(look == shown);
}

}  // namespace nebrix
