#pragma once

#include <span>

#include "engine/scene/component.h"

namespace nebrix {

/// Where a hole enters the match. A hole that stands on it is its child.
class SpawnPoint final : public engine::Component {
public:
    engine::Node& getTransform() const { return node(); }

    /// Free to be taken.
    bool isEnable = true;
};

class SpawnPointExtensions {
public:
    using Points = std::span<const engine::Ref<SpawnPoint>>;

    /// Null when none is free.
    static SpawnPoint* GetRandomEnablePoint(Points points);
    static int GetEnabledPointsCount(Points points);
    static void SetEnableState(Points points, bool isEnable);
    /// Frees the point that `hole` stands on, if any.
    static void Release(const engine::Node& hole);
};

}  // namespace nebrix
