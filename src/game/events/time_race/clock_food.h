#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace nebrix {

/// A clock that adds seconds to a time race. It scores nothing and never comes back.
class ClockFood final : public engine::Component {
public:
    /// With the seconds that it is worth.
    engine::Signal<int> onEated;

    void Describe(engine::Fields& fields) override;

    /// Enters it into the match.
    void Initialize();

private:
    void OnEaten();

    engine::Template<> _destroyParticle;
    engine::Vec3 _particlesPositionOffset{0, 0.5f, 0};
    engine::Vec3 _startPosition{0};
    int _timePrice = 0;
};

/// Where a stage's clocks may stand: the same spots of free ground in every match, whichever way the location is
/// turned.
struct ClocksSpawnPoints {
    void Describe(engine::Fields& fields);

    /// In the location's own space; fewer than `count` when it has no room for them.
    std::vector<engine::Vec3> GetSpawnPoints(engine::Node& location) const;

    int seed = 0;
    int count = 0;
    /// The least distance between two of them.
    float spacing = 0;
};

}  // namespace nebrix
