/*
 * Turns segments, which are plain design data, into running tweens. `Play` asks the concrete kind
 * for a bare tween through `GetTween`, lets the components alter it, then adds timing and actions.
 * Each kind below supplies the setter for one property and returns nothing when the node lacks the
 * component it needs. Along with the tween goes the object it animates, by which the player can
 * later complete or kill it. The names given at registration are the values of `type` in data.
 */
#include "game/core/animation/do_animation_segment.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/controls/button_effect.h"

namespace nebrix {

using engine::Fields;
using engine::Node;
using engine::RectTransform;
using engine::Ref;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

void DoAnimationSegment::Describe(Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("beforeStartDelay", _beforeStartDelay).Range(0);
    fields.Optional("duration", _duration).Range(0);
    fields.Optional("ease", _ease);
    fields.Optional("isEnable", _isEnable);
    fields.Optional("components", _components);
    fields.Optional("checkers", _checkers);
    fields.Optional("onStart", _onStart);
    fields.Optional("onUpdate", _onUpdate);
    fields.Optional("onComplete", _onComplete);
}

bool DoAnimationSegment::IsWanted() const {
    // A disabled segment does not consult its checkers, and one without checkers is wanted
    // whenever it is enabled.
    return _isEnable && std::ranges::all_of(_checkers, [](const auto& it) { return it->CheckAnimationSegment(); });
}

std::optional<DoAnimationSegment::Playing> DoAnimationSegment::Play(Node& node, float extraDelay,
                                                                    bool ignoreTimeScale) const {
    // This already puts the node at its start value, so the node holds that value throughout the
    // delay. The two delays add up: 0.2 from the segment and 0.3 from the caller make the tween
    // move after 0.5.
    std::optional<Playing> playing = GetTween(node);
    if (!playing) return std::nullopt;
    // Each component receives the tween as the one before left it, so their order in data can
    // matter.
    for (const auto& component : _components) playing->tween = component->UpdateTween(playing->tween);

    // The tween may outlive this segment, so it gets its own copies of the actions.
    playing->tween.Ease(_ease)
        .Delay(_beforeStartDelay + extraDelay)
        .Unscaled(ignoreTimeScale)
        .OnStart([lists = StartActions()] { std::ranges::for_each(lists, &engine::ActionList::Invoke); })
        .OnComplete([actions = _onComplete] { actions.Invoke(); });
    // Unlike the start and complete actions, this would be called on every update, so it is
    // attached only when there is something to run.
    if (!_onUpdate.empty()) playing->tween.OnUpdate([actions = _onUpdate] { actions.Invoke(); });
    return playing;
}

namespace {

// Left at its defaults, this makes the tween go back and forth without end. The animation that
// plays it then does not complete until the tween is completed or killed.
class DoAnimationLoopComponent final : public DoAnimationComponent {
public:
    void Describe(Fields& fields) override {
        fields.Optional("loops", _loops);
        fields.Optional("loopType", _loopType);
    }

    Tween UpdateTween(Tween tween) const override { return tween.Loops(_loops, _loopType); }

private:
    int _loops = Tween::kForever;
    engine::LoopType _loopType = engine::LoopType::Yoyo;
};
ENGINE_RECORD_AS(DoAnimationLoopComponent, "Loop");

/// A segment between two values. The tween takes the start value at once, so it needs no other initial pose.
template <class Value>
class RangeSegment : public DoAnimationSegment {
public:
    void Describe(Fields& fields) override {
        DoAnimationSegment::Describe(fields);
        fields.Required("start", _start);
        fields.Required("end", _end);
    }

protected:
    template <class Set>
    Playing Animate(engine::Object& target, Set set) const {
        // The target is both the tween's owner and the `activeTarget`. Killing goes by owner, so
        // segments that share a node, such as a move and a scale, end together.
        return {Tween::Between(&target, _start, _end, _duration, set), target};
    }

    Value _start{};
    Value _end{};
};

template <class Fading>
class FadeSegment final : public RangeSegment<float> {
    std::optional<Playing> GetTween(Node& node) const override {
        // The fading component, not the node, becomes the tween's target, so killing the fade
        // leaves the node's own move or scale alone.
        Fading* fading = node.Get<Fading>();
        if (!fading) return std::nullopt;
        return Animate(*fading, [fading](float alpha) { fading->SetAlpha(alpha); });
    }
};
using DoCanvasGroupFadeAnimationSegment = FadeSegment<engine::CanvasGroup>;
using DoImageFadeAnimationSegment = FadeSegment<engine::Image>;
using DoTextFadeAnimationSegment = FadeSegment<engine::Label>;
ENGINE_RECORD_AS(DoCanvasGroupFadeAnimationSegment, "GroupFade");
ENGINE_RECORD_AS(DoImageFadeAnimationSegment, "ImageFade");
ENGINE_RECORD_AS(DoTextFadeAnimationSegment, "TextFade");

/// Ends at the opacity that the group had just before.
class DoCanvasGroupFadeToCurrentAnimationSegment final : public DoAnimationSegment {
public:
    void Describe(Fields& fields) override {
        DoAnimationSegment::Describe(fields);
        fields.Optional("start", _startAlpha).Range(0, 1);
    }

private:
    std::optional<Playing> GetTween(Node& node) const override {
        auto* group = node.Get<engine::CanvasGroup>();
        if (!group) return std::nullopt;
        // `From` reverses the fade: a group at 0.8 with a start of 0 jumps to 0 and rises to 0.8.
        // The end value is therefore whatever opacity the group has when `Play` is called.
        return Playing{group->Fade(_startAlpha, _duration).From(), group};
    }

    float _startAlpha = 0;
};
ENGINE_RECORD_AS(DoCanvasGroupFadeToCurrentAnimationSegment, "GroupFadeToCurrent");

/// Of the anchored position.
class DoMoveAnimationSegment final : public RangeSegment<Vec2> {
public:
    void Describe(Fields& fields) override {
        RangeSegment::Describe(fields);
        fields.Optional("snapping", _snapping);
    }

private:
    std::optional<Playing> GetTween(Node& node) const override {
        const Ref<RectTransform> rect = node.Get<RectTransform>();
        if (!rect) return std::nullopt;
        return Animate(node, [rect, snapping = _snapping](Vec2 position) {
            // Rounds halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
            rect->SetAnchoredPosition(snapping ? glm::roundEven(position) : position);
        });
    }

    bool _snapping = false;
};
ENGINE_RECORD_AS(DoMoveAnimationSegment, "Move");

// Works in the parent's space and needs no `RectTransform`, so it suits any node.
class DoLocalMoveAnimationSegment final : public RangeSegment<Vec3> {
    std::optional<Playing> GetTween(Node& node) const override {
        return Animate(node, [&node](Vec3 position) { node.SetLocalPosition(position); });
    }
};
ENGINE_RECORD_AS(DoLocalMoveAnimationSegment, "LocalMove");

/// From where one marker stands to where another does.
class DoMoveToTransformAnimationSegment final : public RangeSegment<Ref<Node>> {
    std::optional<Playing> GetTween(Node& node) const override {
        if (!node.Get<RectTransform>()) return std::nullopt;
        const auto set = [&node](Vec3 position) { node.SetPosition(position); };
        // The markers' positions are read once, when `Play` is called and before any delay; a
        // marker that moves later does not bend the path. `Animate` cannot serve here, since the
        // range holds references to nodes and not the values to blend.
        return Playing{Tween::Between(&node, _start->position(), _end->position(), _duration, set), node};
    }
};
ENGINE_RECORD_AS(DoMoveToTransformAnimationSegment, "MoveToTransform");

/// From one marker's anchors and anchored position to another's, so that it suits any screen.
class DoMoveToRectTransformAnimationSegment final : public RangeSegment<Ref<RectTransform>> {
    /// The anchors and the anchored position as three columns, to be blended as one.
    static glm::mat3x2 PlaceOf(const RectTransform& rect) {
        // One blend factor then drives all three columns. Halfway from a minimum anchor of (0, 0)
        // to one of (1, 1), the first column is (0.5, 0.5).
        return {rect.anchorMin(), rect.anchorMax(), rect.anchoredPosition()};
    }

    std::optional<Playing> GetTween(Node& node) const override {
        const Ref<RectTransform> rect = node.Get<RectTransform>();
        if (!rect) return std::nullopt;
        const auto set = [rect](const glm::mat3x2& place) {
            rect->SetAnchors(place[0], place[1]);
            rect->SetAnchoredPosition(place[2]);
        };
        return Playing{Tween::Between(&node, PlaceOf(*_start), PlaceOf(*_end), _duration, set), node};
    }
};
ENGINE_RECORD_AS(DoMoveToRectTransformAnimationSegment, "MoveToRect");

class DoRotateAnimationSegment final : public RangeSegment<Vec3> {
    std::optional<Playing> GetTween(Node& node) const override {
        if (!node.Get<RectTransform>()) return std::nullopt;
        // The angles are blended, and only the result becomes a rotation. A range of several full
        // turns is thus played out turn by turn, which blending two finished rotations would lose.
        return Animate(node, [&node](Vec3 angles) { node.SetRotation(engine::FromEuler(angles)); });
    }
};
ENGINE_RECORD_AS(DoRotateAnimationSegment, "Rotate");

class DoScaleAnimationSegment final : public RangeSegment<Vec3> {
    std::optional<Playing> GetTween(Node& node) const override {
        // Must come before `Animate`, which applies the start value at once. For a scale from 0 to
        // 1 on a node that stands at 1, the button effect is given 1 and not 0.
        if (auto* press = node.Get<ButtonEffect>()) press->SetStartScale(node.localScale());
        return Animate(node, [&node](Vec3 scale) { node.SetLocalScale(scale); });
    }
};
ENGINE_RECORD_AS(DoScaleAnimationSegment, "Scale");

/// Animates nothing, and runs its actions when its turn comes.
class DoEventSegment final : public DoAnimationSegment {
public:
    void Describe(Fields& fields) override {
        DoAnimationSegment::Describe(fields);
        fields.Optional("onPlay", _onPlay);
    }

private:
    // The timer changes nothing on the node but gives the segment a length. With a delay of 0.5
    // and a duration of 1, `onPlay` runs after 0.5 and `onComplete` after 1.5.
    std::optional<Playing> GetTween(Node& node) const override { return Playing{Tween::Timer(&node, _duration), node}; }

    std::vector<engine::ActionList> StartActions() const override {
        // Keeps the common `onStart` actions and puts them ahead of `onPlay`.
        std::vector<engine::ActionList> lists = DoAnimationSegment::StartActions();
        lists.push_back(_onPlay);
        return lists;
    }

    engine::ActionList _onPlay;
};
ENGINE_RECORD_AS(DoEventSegment, "Event");

}  // namespace
}  // namespace nebrix
