/*
 * Keeps the two root nodes and the list of sheets that hold the world. IsHeld and MayRun work out
 * the top sheet afresh on each call, so a hold ends without a release call once its sheet is gone
 * or inactive.
 */
#include "engine/scene/world.h"

#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

/// The newest last.
constinit std::vector<Ref<Node>> holdingSheets;

// Searches from the newest back: if the newest sheet is inactive the one before it holds, until
// the newest is active again.
const Node* TopSheet() {
    const auto top = std::find_if(holdingSheets.rbegin(), holdingSheets.rend(),
                                  [](const Ref<Node>& sheet) { return sheet && sheet->IsActive(); });
    return top == holdingSheets.rend() ? nullptr : top->get();
}

// Null for a null owner and for an object that is neither a component nor a node; during a hold
// MayRun refuses both.
const Node* NodeOf(const Object* owner) {
    if (const auto* component = dynamic_cast<const Component*>(owner)) return &component->node();
    return dynamic_cast<const Node*>(owner);
}

}  // namespace

// The roots are never destroyed; Application::Shutdown empties them while the rest of the engine still stands.
Node& World::scene() {
    static Node& root = *Lifecycle::CreateRoot("Scene").release();
    return root;
}

Node& World::persistent() {
    static Node& root = *Lifecycle::CreateRoot("Persistent").release();
    return root;
}

int World::CountNodes() {
    int count = 0;
    for (Node* root : {&scene(), &persistent()}) {
        // The comparison adds 1 for a node and 0 for the root itself.
        root->Walk(Search::IncludeInactive, [&](const Node& node) { count += &node != root; });
    }
    return count;
}

void World::HoldFor(Node& sheet) {
    std::erase_if(holdingSheets, [](const Ref<Node>& old) { return !old; });
    holdingSheets.emplace_back(sheet);
}

bool World::IsHeld() {
    return TopSheet() != nullptr;
}

bool World::MayRun(Handle owner) {
    const Node* sheet = TopSheet();
    if (!sheet) return true;
    const Node* node = NodeOf(owner.Resolve());
    return node && node->IsWithin(*sheet);
}

}  // namespace engine
