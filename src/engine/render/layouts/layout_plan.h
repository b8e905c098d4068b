#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/model.h"

namespace engine {

/// The way that a line's `along` names, in the layout's space.
struct Track {
    std::vector<Vec3> points;
    bool closed = false;

    /// The point that ends the stretch nearest to `position`.
    int NextPoint(Vec3 position) const;
};

/// One thing that a layout puts down.
struct Placement {
    std::string name;
    /// Null for a marker, such as a spawn point.
    ModelPtr model;
    Tints tints;
    Vec3 position{0};
    float turn = 0;
    float scale = 1;
    /// Which of the plan's `nodes` it is made from.
    size_t node = 0;
    /// Its model's bounds may be crossed by others: a gate, a bridge, a canopy.
    bool loose = false;
    /// The line that asked for it.
    std::string source;
    /// Null unless it was placed along a way.
    std::shared_ptr<const Track> track{};

    Mat4 matrix() const;
};

/// Implemented by a component that needs to know how a layout placed its node. It is told while the scene is read.
class PlacementListener {
public:
    virtual void OnPlaced(const Placement& placement) = 0;

protected:
    ~PlacementListener() = default;
};

/// A layout of data/layouts/ worked out (see docs/models.md). It is the same at every load.
struct LayoutPlan {
    /// Throws a DataError at the first fault.
    static LayoutPlan Load(const std::string& name);

    /// One line for each pair of placements whose boxes run into each other.
    std::vector<std::string> FindOverlaps() const;

    /// Null when the layout paints none.
    ModelPtr ground;
    std::vector<Placement> placements;
    /// Node data: a template with what a kind, a tint and a line add to it.
    std::vector<DataNode> nodes;
    /// One line for each scatter that found no room for all that it was asked to place.
    std::vector<std::string> shortfalls;
};

}  // namespace engine
