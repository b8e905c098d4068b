#pragma once

namespace engine {
class Node;
}

namespace nebrix {

/// Whatever eats or is eaten: holes, which are the keys of the match's tables, and swallowable objects.
class IEatable {
public:
    virtual ~IEatable() = default;

    /// Unique among the participants of a match.
    int id() const;
    virtual engine::Node& getSceneObject() const = 0;
    /// A node is its own transform.
    engine::Node& getTransform() const { return getSceneObject(); }

    bool operator==(const IEatable& other) const { return id() == other.id(); }

    /// Set for a while after a spawn, and for good on a bot that a contest task keeps from the other bots.
    bool isStartImmortal = false;
    bool isImmortal = false;
};

}  // namespace nebrix
