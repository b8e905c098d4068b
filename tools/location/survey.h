#pragma once

#include <string>
#include <vector>

#include "engine/render/layouts/layout_plan.h"
#include "game/progression/object_type.h"

namespace location {

/// A location scene as its data describes it, before it is turned.
struct Survey {
    enum class Role { Object, Spawn, Walker, Scenery };

    struct Thing {
        engine::Placement placed;
        Role role = Role::Scenery;
        bool moves = false;
        // Of objects only. The footprint is that of the fitted collider.
        nebrix::ObjectType type{};
        engine::Vec2 footprint{0};
        int level = 0;
    };

    /// The scenes that hold a layout, as "scenes/05_Farm".
    static std::vector<std::string> FindScenes();
    /// Throws a DataError when the scene does not load.
    static Survey Of(const std::string& scene);

    std::vector<const Thing*> All(Role role) const;
    /// The number of objects of each level.
    std::vector<int> CountByLevel() const;
    /// How far a point lies inside the arena's edge; negative outside it.
    float Inset(engine::Vec2 point) const;

    /// "Farm".
    std::string name;
    std::string layout;
    engine::Vec2 arena{0};
    std::vector<Thing> things;
    std::vector<std::string> shortfalls;
};

}  // namespace location
