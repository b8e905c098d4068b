#pragma once

#include <vector>

#include "engine/base/math.h"

namespace nebrix {

/// How the sizes of things and of holes go together; see docs/scale.md. A footprint is a width and a depth.
class SizeLevels {
public:
    /// From the tables that all locations share.
    static SizeLevels Shared();

    SizeLevels(std::vector<float> limits, float holeSizeUpKoef);

    int count() const { return static_cast<int>(_limits.size()); }
    /// The size at which a level begins, and the width of its hole.
    float limit(int level) const { return _limits.at(level); }
    float opening(int level) const { return limit(level) * (level > 0 ? _holeSizeUpKoef : 1); }
    int LevelOf(engine::Vec2 footprint) const;

    /// It drops into the hole of its level with room to spare, and not into the hole two levels lower.
    bool IsSound(engine::Vec2 footprint) const;
    /// A sound footprint near this one. One that no hole could take stays as it is.
    engine::Vec2 Fit(engine::Vec2 footprint) const;

private:
    std::vector<float> _limits;
    float _holeSizeUpKoef;
};

}  // namespace nebrix
