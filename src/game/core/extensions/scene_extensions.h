#pragma once

#include "engine/base/math.h"
#include "engine/scene/routine.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace nebrix {

class ParticleSystemExtension {
public:
    /// Destroys the effect once none of the particle systems in it is playing, after half a second at the earliest.
    static void DestroyObjectOnPlayEnd(engine::Node& effect);
};

/// Positions and offsets are in the coordinates of the content, whose origin is its top left.
class ScrollRectExtension {
public:
    static void SetHorizontalScrollFocusToContentElement(engine::ScrollView& scroll, engine::Vec2 position,
                                                         engine::Vec2 offset);
    /// Only half of the offset counts here.
    static void SetVerticalScrollFocusToContentElement(engine::ScrollView& scroll, engine::Vec2 position,
                                                       engine::Vec2 offset);
    /// To the top left.
    static void ResetPosition(engine::ScrollView& scroll);
};

class GameAdsExtension {
public:
    /// After so many real seconds, whatever scene is loaded by then.
    static engine::RoutineHandle TryShowInterstitialDelayed(float secondsDelay);
};

}  // namespace nebrix
