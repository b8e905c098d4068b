/*
 * Keeps the tree of nodes, their poses and their components, and finds nodes by name or path.
 * Parents own their children; Link and Detach only rewire the tree, while Adopt and SetParent also
 * refresh the subtree and notify parents through Lifecycle. World poses are cached: a change marks
 * the node and all below it stale, and a later read recomputes them from the parents down. The
 * matrix has one stale flag, rotation and scale share another.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine DestroyLater(Ref<Node> node, float seconds) {
    co_await Seconds(seconds);
    node->Destroy();
}

/// A scale of zero has no inverse; along such an axis every point maps to the origin.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

/// The matches at the smallest depth at or below `scope`, leaving out the subtree that was searched before.
std::vector<Node*> ShallowestMatches(Node& scope, const Node* searched, std::string_view name) {
    std::vector<Node*> matches;
    // A whole level is finished before stopping, so two matches at equal depth both come back and
    // the caller can refuse the ambiguity.
    for (std::vector<Node*> level{&scope}; !level.empty() && matches.empty();) {
        std::vector<Node*> below;
        for (Node* node : level) {
            if (node->MatchesPath(name)) matches.push_back(node);
            for (int i = 0; i < node->childCount(); ++i) {
                if (&node->child(i) != searched) below.push_back(&node->child(i));
            }
        }
        level = std::move(below);
    }
    return matches;
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    Retire();
    // One at a time, so that a destructor that looks around finds the lists in order.
    while (!_children.empty()) {
        const std::unique_ptr<Node> child = std::move(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        const std::unique_ptr<Component> component = std::move(_components.back());
        _components.pop_back();
    }
}

std::string Node::Path() const {
    // The names of the two scene roots are left out, so a node right below one is just "Shop".
    const bool isTop = !_parent || _parent == &World::scene() || _parent == &World::persistent();
    return isTop ? _name : _parent->Path() + '/' + _name;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Lifecycle::Refresh(*this, _inScene);
    if (_parent) Lifecycle::NotifyChildrenChanged(*_parent);
}

void Node::Destroy() {
    if (!_parent) throw std::logic_error("a root cannot be destroyed");
    Lifecycle::Doom(*this);
}

void Node::DestroyAfter(float seconds) {
    Runner::StartFor(*this, DestroyLater(this, seconds));
}

void Node::DestroyChildren() {
    // Destroy only dooms, so the list does not change under the loop.
    for (const auto& child : _children) child->Destroy();
}

bool Node::IsDoomed() const {
    // Only the node that was destroyed carries the flag; its descendants find it by climbing.
    return _doomed || (_parent && _parent->IsDoomed());
}

void Node::KeepAcrossScenes() {
    SetParent(World::persistent());
}

void Node::SetParent(Node& parent, Keep keep) {
    if (!_parent) throw std::logic_error("a root cannot be given a parent");
    if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));
    if (_parent == &parent) return SetAsLastSibling();

    const Vec3 worldPosition = position();
    if (keep == Keep::WorldPose) {
        // Written straight to the fields, as Link marks the node moved afterwards. A world scale
        // of 2 under a parent scaled by 4 becomes 0.5.
        _localRotation = glm::inverse(parent.rotation()) * rotation();
        _localScale = DivideByScale(worldScale(), parent.worldScale());
    }
    Node& oldParent = *_parent;
    parent.Link(Detach());
    Lifecycle::NotifyParentChanged(*this);
    // After the notification, at which a rectangle moves its node to its new anchors.
    if (keep == Keep::WorldPose) SetPosition(worldPosition);
    // Comes after the pose is settled, so OnEnable and OnDisable find the node in its final place.
    Lifecycle::Refresh(*this, _parent->_inScene);
    Lifecycle::NotifyChildrenChanged(oldParent);
    Lifecycle::NotifyChildrenChanged(parent);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node& Node::CreateChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    child->_layer = _layer;
    return Adopt(std::move(child));
}

Node& Node::Copy(Node& parent) const {
    return parent.Adopt(TreeBuilder::Copy(*this));
}

Node& Node::Copy(Node& parent, Vec3 position, Quat rotation) const {
    std::unique_ptr<Node> copy = TreeBuilder::Copy(*this);
    // Set before Adopt, so that OnCreate already sees the pose.
    copy->_localPosition = parent.ToLocal(position);
    copy->_localRotation = glm::inverse(parent.rotation()) * rotation;
    return parent.Adopt(std::move(copy));
}

// Takes ownership and marks the pose stale, but leaves the scene and active flags as they were;
// the caller must Refresh.
Node& Node::Link(std::unique_ptr<Node> child) {
    child->_parent = this;
    Node& linked = *_children.emplace_back(std::move(child));
    linked.MarkMoved();
    return linked;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = Link(std::move(child));
    Lifecycle::Refresh(adopted, _inScene);
    Lifecycle::NotifyChildrenChanged(*this);
    return adopted;
}

// Needs a parent. The caller receives the only owner, so dropping the result destroys the subtree;
// flags and notifications are left to the caller.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *_children[index];
}

std::vector<Node*> Node::children() const {
    // A copy of the pointers, so callers may reorder or move children while going through it.
    std::vector<Node*> snapshot(_children.size());
    std::ranges::transform(_children, snapshot.begin(), &std::unique_ptr<Node>::get);
    return snapshot;
}

int Node::siblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + siblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->childCount() - 1);
    if (from == to) return;
    if (from < to) {
        // Moving A of A B C D to index 2 gives B C A D: those between shift down by one.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    Lifecycle::NotifyChildrenChanged(*_parent);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node* Node::Find(std::string_view nameOrPath) const {
    // Depth first: a match deep inside the first child comes before the second child itself.
    for (const auto& child : _children) {
        if (child->MatchesPath(nameOrPath)) return child.get();
        if (Node* found = child->Find(nameOrPath)) return found;
    }
    return nullptr;
}

// Compares from the end: on a node Close, "Shop/Close" leaves "Shop/", and the parent must then
// match "Shop". "MyClose" leaves "My", which has no slash, and fails. A path may reach above the
// node where the search began.
bool Node::MatchesPath(std::string_view nameOrPath) const {
    if (!nameOrPath.ends_with(_name)) return false;
    nameOrPath.remove_suffix(_name.size());
    if (nameOrPath.empty()) return true;
    return nameOrPath.ends_with('/') && _parent && _parent->MatchesPath(nameOrPath.substr(0, nameOrPath.size() - 1));
}

std::vector<Node*> Node::FindAllTagged(std::string_view tag, Search search) {
    std::vector<Node*> tagged;
    Walk(search, [&](Node& node) {
        if (node._tag == tag) tagged.push_back(&node);
    });
    return tagged;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    Component& attached = *_components.emplace_back(std::move(component));
    // A new component must hear of moves until its OnMoved proves to be the default one; the third
    // component has bit 2.
    if (_components.size() <= 32) _deafComponents &= ~(1u << (_components.size() - 1));
    Lifecycle::Reconcile(attached);
    return attached;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    // Turning a little every frame would otherwise let the length drift, and skew the matrix.
    if (std::abs(glm::dot(rotation, rotation) - 1) > 1e-5f) rotation = glm::normalize(rotation);
    if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Quat Node::rotation() const {
    if (_turnStale) RefreshWorldTurn();
    return _worldRotation;
}

Vec3 Node::worldScale() const {
    if (_turnStale) RefreshWorldTurn();
    return _worldScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * rotation : rotation);
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return Vec3(worldMatrix() * Vec4(localPoint, 1));
}

// Undoes the transforms from the outermost parent inwards: with no turn, position 10 and scale 2,
// a point at 14 in the parent becomes (14 - 10) / 2 = 2. The conjugate equals the inverse only for
// a rotation of unit length.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Most nodes that hold others stand unturned at the origin, where this would change nothing.
    if (_localPosition == Vec3(0) && _localRotation == kNoRotation && _localScale == Vec3(1)) return inParent;
    return DivideByScale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

// Below a stale node everything is stale too, so the walk can stop where both flags were already
// set. If only the matrix was stale, the children still need their turn flag set, but the
// components were told before and are not told again.
void Node::MarkMoved() {
    const bool wasStale = std::exchange(_worldStale, true);
    if (std::exchange(_turnStale, true) && wasStale) return;
    if (!wasStale) TellMoved();
    for (const auto& child : _children) child->MarkMoved();
}

void Node::TellMoved() {
    for (size_t i = 0; i < _components.size(); ++i) {
        // Components past the 32nd have no bit and are called at every change.
        const uint32_t bit = i < 32 ? 1u << i : 0;
        if (_deafComponents & bit) continue;
        Component& component = *_components[i];
        if (!component._created) continue;
        component.OnMoved();
        if (component._deafToMoves) _deafComponents |= bit;
    }
}

const Mat4& Node::RefreshWorldMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _worldMatrix = _parent ? _parent->worldMatrix() * local : local;
    _worldStale = false;
    return _worldMatrix;
}

void Node::RefreshWorldTurn() const {
    _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
    // Multiplied axis by axis, so it can differ from the matrix where a node is turned below an
    // uneven scale.
    _worldScale = _parent ? _parent->worldScale() * _localScale : _localScale;
    _turnStale = false;
}

// Searches the node and its subtree first, then widens the scope one parent at a time, so the
// nearest scope wins: with a Close under both Shop and Settings, a node inside Shop gets Shop's.
// Several at the same depth are refused rather than picked from.
Node& ResolveNode(const DataNode& name, const LoadContext& context) {
    const std::string& wanted = name.AsText();
    if (!context.node) name.Fail("only a component can refer to a node");
    if (wanted == ".") return *context.node;
    if (wanted == ".." && context.node->parent()) return *context.node->parent();

    const Node* searched = nullptr;
    for (Node* scope = context.node; scope; searched = scope, scope = scope->parent()) {
        const std::vector<Node*> matches = ShallowestMatches(*scope, searched, wanted);
        if (matches.size() == 1) return *matches[0];
        if (matches.size() > 1) {
            name.Fail(fmt::format("'{}' could be {} or {}", wanted, matches[0]->Path(), matches[1]->Path()));
        }
    }
    name.Fail(fmt::format("there is no node '{}'", wanted));
}

}  // namespace engine
