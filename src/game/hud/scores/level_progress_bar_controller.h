#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace nebrix {

/// How far the player's hole is from its next level.
class LevelProgressBarController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Call after every score of the player.
    void AddScore();
    void Activate() { SetShown(true); }
    void Inactivate() { SetShown(false); }

private:
    void SetShown(bool shown);

    engine::Ref<engine::Image> _fill;
    bool _isActive = true;
};

}  // namespace nebrix
