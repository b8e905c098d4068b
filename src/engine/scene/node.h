#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// What a re-parented node keeps.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks into nodes that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// One object of a scene: a name, a pose, components and ordered children. Its parent owns it; everyone else
/// holds a Ref. Searches are depth first, parents before children, and start with the node itself.
class Node final : public Object {
public:
    /// A node outside any scene, where nothing comes to life. Most code wants CreateChild or a Template.
    explicit Node(std::string name);
    ~Node() override;

    int id() const { return handle().id(); }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Map/Canvas/PreLevel/Play".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer layer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    // Life.
    /// The node's own switch, and whether it and all its ancestors are on, in the scene.
    bool activeSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// Removes the node and all below it at the end of the frame, or after so much scaled time.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Destroy was called on this node or an ancestor.
    bool IsDoomed() const;
    /// Moves the node out of the scene, so that it outlives scene loads.
    void KeepAcrossScenes();

    // Tree.
    /// Null only for a root: World's two, and a template's.
    Node* parent() const { return _parent; }
    /// Makes this the last child of `parent`.
    void SetParent(Node& parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;
    Node& CreateChild(std::string name);
    /// Takes a tree that was built outside any scene as the last child.
    Node& Adopt(std::unique_ptr<Node> child);
    /// Copies this node and all below it, with their design data, as the last child of `parent`. Refs within the
    /// tree point into the copy. The local pose is kept.
    Node& Copy(Node& parent) const;
    /// The same, placed in the world before it comes to life.
    Node& Copy(Node& parent, Vec3 position, Quat rotation) const;

    int childCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    Node& child(int index) const;
    /// A snapshot, safe to walk while the tree changes within the frame.
    std::vector<Node*> children() const;
    int siblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The first node below with this name or end of path ("Header/Title"), inactive ones included.
    Node* Find(std::string_view nameOrPath) const;
    bool MatchesPath(std::string_view nameOrPath) const;
    std::vector<Node*> FindAllTagged(std::string_view tag, Search search = Search::ActiveOnly);
    /// Calls `visit(Node&)`, which must not re-parent or reorder nodes.
    template <class Visit>
    void Walk(Search search, Visit&& visit);

    // Components. T may be a base class or an interface.
    /// Comes to life at once when the node is in the scene.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    /// Null when there is none.
    template <class T>
    T* Get() const;
    /// Throws when there is none.
    template <class T>
    T& Require() const;
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly);
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Pose relative to the parent.
    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    // Pose in the world.
    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    /// The product of the scales up the tree; exact unless a rotated node lies under an unevenly scaled one.
    Vec3 worldScale() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - position())); }
    /// Turns about the node's own axes.
    void Rotate(Quat turn) { SetLocalRotation(_localRotation * turn); }
    const Mat4& worldMatrix() const { return _worldStale ? RefreshWorldMatrix() : _worldMatrix; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Lifecycle;
    friend class TreeBuilder;

    Component& Attach(std::unique_ptr<Component> component);
    Node& Link(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void MarkMoved();
    void TellMoved();
    const Mat4& RefreshWorldMatrix() const;
    void RefreshWorldTurn() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    /// The rotation and scale up the tree, which are read far more often than they change.
    mutable Quat _worldRotation = kNoRotation;
    mutable Vec3 _worldScale{1};
    /// A stale node has only stale descendants; so has one whose rotation and scale are stale.
    mutable bool _worldStale = true;
    mutable bool _turnStale = true;
    /// Bit i: the component at i is known not to hear of moves, which then skip it.
    uint32_t _deafComponents = 0;

    Layer _layer;
    bool _activeSelf = true;
    bool _active = false;
    bool _inScene = false;
    bool _doomed = false;
};

template <class Visit>
void Node::Walk(Search search, Visit&& visit) {
    visit(*this);
    for (size_t i = 0; i < _children.size(); ++i) {
        if (search == Search::IncludeInactive || _children[i]->_activeSelf) _children[i]->Walk(search, visit);
    }
}

template <class T>
T* Node::Get() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& Node::Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissing(typeid(T));
}

template <class T>
T* Node::GetInParents() const {
    if (T* found = Get<T>()) return found;
    return _parent ? _parent->GetInParents<T>() : nullptr;
}

template <class T>
T* Node::GetInChildren(Search search) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : _children) {
        if (search == Search::ActiveOnly && !child->_activeSelf) continue;
        if (T* found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(Search search) {
    std::vector<T*> all;
    Walk(search, [&](Node& node) {
        for (const auto& component : node._components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    });
    return all;
}

/// The node that a name in design data means, seen from the node being read: "." is that node and ".." its parent;
/// otherwise the shallowest node with that name or end of path below it, failing that below its parent, and so on
/// up. Throws when there is none, or two that are equally near.
Node& ResolveNode(const DataNode& name, const LoadContext& context);

/// A node, or a component of it, by the node's name. Null leaves the Ref unset.
template <class T>
struct Codec<Ref<T>> {
    static void Load(Ref<T>& ref, const DataNode& data, const LoadContext& context) {
        if (data.IsNull()) {
            ref = nullptr;
        } else if constexpr (std::same_as<T, Node>) {
            ref = ResolveNode(data, context);
        } else {
            CheckAt(data, [&] { ref = ResolveNode(data, context).template Require<T>(); });
        }
    }
    static void Copy(Ref<T>& copy, const Ref<T>& original, const Relinker& links) {
        Object* inside = links.CopyOf(original.handle());
        copy = inside ? Ref<T>(dynamic_cast<T*>(inside)) : original;
    }
};

}  // namespace engine
