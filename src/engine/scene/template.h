#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/data_files.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

/// A tree of nodes in design data that is built on first use and never comes to life itself.
class Prototype {
public:
    /// `path` is looked up under data/templates/ and then under data/: "widgets/pill", "screens/shop".
    static std::shared_ptr<Prototype> Named(std::string_view path);
    /// From a field's data: a path, or a node written in place.
    static std::shared_ptr<Prototype> From(const DataNode& data);

    explicit Prototype(DataNode data) : _data(std::move(data)) {}
    Node& root();

private:
    DataNode _data;
    std::unique_ptr<Node> _root;
};

/// Something to make copies of. T is the component on its root that the user wants, or Node.
template <class T = Node>
class Template {
public:
    Template() = default;
    explicit Template(std::string_view path) : _prototype(Prototype::Named(path)) {}
    explicit Template(std::shared_ptr<Prototype> prototype) : _prototype(std::move(prototype)) {}

    explicit operator bool() const { return _prototype != nullptr; }
    bool operator==(const Template&) const = default;

    /// The copy is created and enabled before this returns.
    T& Instantiate(Node& parent = World::scene()) const { return Pick(root().Copy(parent)); }
    T& Instantiate(Node& parent, Vec3 position, Quat rotation = kNoRotation) const {
        return Pick(root().Copy(parent, position, rotation));
    }

    /// The design data itself, to read without making a copy.
    const T& prototype() const { return Pick(root()); }

private:
    Node& root() const {
        if (!_prototype) ThrowBadReference(typeid(Template), false);
        return _prototype->root();
    }

    static T& Pick(Node& node) {
        if constexpr (std::same_as<T, Node>) {
            return node;
        } else {
            return node.Require<T>();
        }
    }

    std::shared_ptr<Prototype> _prototype;
};

template <class T>
struct Codec<Template<T>> {
    static void Load(Template<T>& value, const DataNode& data, const LoadContext&) {
        value = data.IsNull() ? Template<T>() : Template<T>(Prototype::From(data));
        if (value) DataFiles::CheckLink([value, data] { CheckAt(data, [&] { value.prototype(); }); });
    }
};

}  // namespace engine
