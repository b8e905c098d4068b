#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace nebrix {
class ObjScore;
}

namespace drive {

/// The mind of a competent player in one match: it goes for the richest food nearby, favours what the level's tasks
/// ask for, hunts smaller holes and keeps away from larger ones. It only looks; a finger does the steering.
class Pilot {
public:
    /// Where to push the stick in this frame; zero to stand still. The player's hole must be in play.
    engine::Vec2 Direction();

private:
    struct Choice {
        engine::Ref<engine::Node> target;
        float worth = 0;
    };

    void ChooseTarget();
    void WeighFood(Choice& best);
    void WeighBots(Choice& best) const;
    void Weigh(Choice& best, engine::Node& candidate, engine::Vec2 place, float value) const;
    bool IsTargetGone() const;
    bool Fits(nebrix::ObjScore& food);
    engine::Vec2 Repulsion() const;

    engine::Ref<engine::Node> _target;
    /// In game time.
    double _nextChoice = 0;
    double _giveUpAt = 0;
    /// Targets that would not be caught, and when to try them again.
    std::unordered_map<const engine::Node*, double> _shunned;
    std::unordered_map<const nebrix::ObjScore*, float> _footprints;
    /// What a task forbids, and the hole is large enough to take by accident.
    std::vector<engine::Ref<nebrix::ObjScore>> _forbidden;
};

}  // namespace drive
