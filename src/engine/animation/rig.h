#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/node.h"

namespace engine {

/// The nodes that clips move, with the poses they had when a clip first named them.
class Rig {
public:
    /// Throws when a track names no node at or below `root`.
    static void Check(const AnimationClip& clip, Node& root);

    /// Puts back what the last clip moved, and ties this one's tracks to the nodes at and below `root`.
    void Bind(const AnimationClip& clip, Node& root);
    /// Poses the nodes as the clip has them so many seconds in.
    void Pose(float time) const;

private:
    struct Joint {
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool active;
    };

    size_t JointOf(Node& node);
    void Rest() const;

    AnimationClip _clip;
    std::vector<Joint> _joints;
    std::vector<size_t> _jointOfTrack;
};

}  // namespace engine
