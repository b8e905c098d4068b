/*
 * Moves nodes by a clip's tracks, relative to the pose each node had when it was first bound. Bind
 * puts back what the last clip moved and gives each track the index of a joint; Pose then samples
 * the keys and applies them. Joints are kept from clip to clip, so the rest poses stay as first
 * recorded.
 */
#include "engine/animation/rig.h"

namespace engine {
namespace {

using Key = AnimationClip::Key;

Node& FindTrackNode(const AnimationClip::Track& track, Node& root) {
    Node* node = track.node == "." ? &root : root.Find(track.node);
    if (!node)
        throw std::invalid_argument(fmt::format("the clip moves '{}', which '{}' lacks", track.node, root.name()));
    return *node;
}

// The first key later than the time; a key exactly at the time counts as reached.
auto KeyAfter(const std::vector<Key>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

Vec3 Stepped(const std::vector<Key>& keys, float time) {
    const auto next = KeyAfter(keys, time);
    return next == keys.begin() ? next->value : std::prev(next)->value;
}

// Before the first key and from the last one on, the end value holds. Between keys at 0 and 2, a
// time of 0.5 gives the ease 0.25.
Vec3 Blended(const std::vector<Key>& keys, float time, Ease ease) {
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin() || next == keys.end()) return Stepped(keys, time);
    const Key& last = *std::prev(next);
    return LerpUnclamped(last.value, next->value, Evaluate(ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace

void Rig::Check(const AnimationClip& clip, Node& root) {
    for (const AnimationClip::Track& track : clip.tracks()) FindTrackNode(track, root);
}

void Rig::Bind(const AnimationClip& clip, Node& root) {
    // Must come first, as it reads the _clip and _jointOfTrack that are replaced below.
    Rest();
    std::vector<size_t> joints;
    for (const AnimationClip::Track& track : clip.tracks()) joints.push_back(JointOf(FindTrackNode(track, root)));
    _jointOfTrack = std::move(joints);
    _clip = clip;
}

void Rig::Pose(float time) const {
    for (size_t i = 0; i < _jointOfTrack.size(); ++i) {
        const AnimationClip::Track& track = _clip.tracks()[i];
        const Joint& joint = _joints[_jointOfTrack[i]];
        Node* node = joint.node.get();
        if (!node) continue;

        const auto at = [&](const std::vector<Key>& keys) { return Blended(keys, time, track.ease); };
        // An empty key list means the clip leaves that property alone. The check is also needed
        // because Stepped reads at least one key.
        if (!track.position.empty()) node->SetLocalPosition(joint.position + at(track.position));
        if (!track.rotation.empty()) node->SetLocalRotation(joint.rotation * FromEuler(at(track.rotation)));
        if (!track.scale.empty()) node->SetLocalScale(joint.scale * at(track.scale));
        if (!track.active.empty()) node->SetActive(Stepped(track.active, time).x != 0);
    }
}

// A known node keeps its recorded pose; recording it anew could take an animated pose for the rest
// pose.
size_t Rig::JointOf(Node& node) {
    const auto known = std::ranges::find(_joints, Ref<Node>(node), &Joint::node);
    if (known != _joints.end()) return static_cast<size_t>(known - _joints.begin());
    _joints.push_back({node, node.localPosition(), node.localRotation(), node.localScale(), node.activeSelf()});
    return _joints.size() - 1;
}

void Rig::Rest() const {
    for (size_t i = 0; i < _jointOfTrack.size(); ++i) {
        const AnimationClip::Track& track = _clip.tracks()[i];
        const Joint& joint = _joints[_jointOfTrack[i]];
        Node* node = joint.node.get();
        if (!node) continue;

        if (!track.position.empty()) node->SetLocalPosition(joint.position);
        if (!track.rotation.empty()) node->SetLocalRotation(joint.rotation);
        if (!track.scale.empty()) node->SetLocalScale(joint.scale);
        if (!track.active.empty()) node->SetActive(joint.active);
    }
}

}  // namespace engine
