#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that cameras see while it is live and its node is on one of their layers.
/// A subclass that overrides OnEnable or OnDisable calls these too.
class Drawable : public Component {
public:
    /// Adds what it shows. Called once for each camera, on drawn frames only, so it must not change the game.
    virtual void Submit(DrawList& list) const = 0;

    /// In no particular order.
    static const std::vector<Drawable*>& live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t _liveIndex = 0;
};

}  // namespace engine
