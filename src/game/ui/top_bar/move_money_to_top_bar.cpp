/*
 * Flies a currency icon from where it appeared to the landing point of its kind, and destroys it
 * there. Landing points enter themselves in a shared map when created and leave it when destroyed,
 * so one must be registered before an icon starts. The icon moves to the top bar's canvas and
 * takes the target's size, then pops up, travels and shrinks away in turn.
 */
#include "game/ui/top_bar/move_money_to_top_bar.h"

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/tween/motions.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_system.h"
#include "game/economy/energy/game_energy.h"

namespace nebrix {
namespace {

using App = ApplicationController;

constexpr float kScatter = 100;
constexpr int kMaxCollectSounds = 10;

// Between half and one and a half times the value, so icons released together drift apart: 0.4 s
// becomes 0.2 to 0.6 s.
float Roughly(float value) {
    return value * engine::Looks().Range(0.5f, 1.5f);
}

/// Where the icons of one currency land. The first of a kind holds.
class CountMoneyAnimationTarget final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("moneyType", _moneyType); }

private:
    void OnCreate() override {
        if (!App::countMoneyTargets.Contains(_moneyType)) App::countMoneyTargets[_moneyType] = node();
    }

    void OnDestroy() override {
        const engine::Ref<engine::Node>* registered = App::countMoneyTargets.Find(_moneyType);
        // Only the registered node may clear the entry; a later target of the same kind would
        // otherwise remove the first one's.
        if (registered && registered->get() == &node()) App::countMoneyTargets.Remove(_moneyType);
    }

    TopBarState _moneyType = TopBarState::SoftMoney;
};

}  // namespace

ENGINE_COMPONENT(CountMoneyAnimationTarget);
ENGINE_COMPONENT(MoveMoneyToTopBar);

void MoveMoneyToTopBar::Describe(engine::Fields& fields) {
    fields.Required("moneyType", _moneyType);
    fields.Optional("scaleTime", _scaleTime).Range(0);
    fields.Optional("moveTime", _moveTime).Range(0);
    fields.Optional("scaleDeley", _scaleDeley).Range(0);
    fields.Optional("unscaleTime", _unscaleTime).Range(0);
    fields.Optional("isRandomizePosition", _isRandomizePosition);
}

void MoveMoneyToTopBar::OnCreate() {
    // The icon hangs under the top bar's canvas, so it has to remove itself when a new scene
    // loads.
    engine::Scenes::onLoaded().Connect(this, [this](int) { node().Destroy(); });
    if (_moneyType == TopBarState::Energy && !GameEnergy::IsEnable()) node().Destroy();
}

void MoveMoneyToTopBar::OnStart() {
    // All screen canvases cover the screen alike, so the same world position is the same offset from the centre.
    const engine::Vec3 position = node().position();
    node().SetParent(*App::topBarCanvas, engine::Keep::LocalPose);
    // Keeping the local pose preserves the icon's scale but shifts it on the screen; this puts it
    // back.
    node().SetPosition({position.x, position.y, 0});
    if (_isRandomizePosition) {
        const engine::Vec2 scatter{engine::Looks().Range(-kScatter, kScatter),
                                   engine::Looks().Range(-kScatter, kScatter)};
        rect().SetAnchoredPosition(rect().anchoredPosition() + scatter);
    }

    engine::Node& landingPoint = *App::countMoneyTargets.at(_moneyType);
    // Includes the target's own scale because the icon travels at scale 1: a size of 80 at scale
    // 0.5 gives 40.
    rect().SetSize(engine::RectTransform::Of(landingPoint).size() * engine::Vec2(landingPoint.localScale()));
    StartRoutine(Fly(landingPoint));
}

engine::Routine MoveMoneyToTopBar::Fly(engine::Ref<engine::Node> landingPoint) {
    const float popScale = engine::Looks().Range(1.f, 1.5f);
    co_await ScaleTo(node(), popScale, _scaleTime).Ease(engine::Ease::OutBack).Delay(Roughly(_scaleDeley)).Unscaled();

    // Read after the pop, so a target that has moved meanwhile is still hit.
    const engine::Vec3 destination(engine::RectTransform::Of(*landingPoint).worldRect().center(), node().position().z);
    // Not awaited, so it runs during the flight. The flight takes at least half of _moveTime, so
    // the icon is back at scale 1 by the landing.
    ScaleTo(node(), 1, _moveTime / 2).Unscaled();
    co_await MoveTo(node(), destination, Roughly(_moveTime)).Ease(engine::Ease::InCubic).Unscaled();
    co_await ScaleTo(node(), 0, _unscaleTime).Unscaled();

    AudioSystem::TryPlayLimited(AudioSystem::ui().topBarCollectZint, kMaxCollectSounds);
    node().Destroy();
    // Called for a finished landing only, not for an icon removed by a scene load or by OnCreate.
    if (_onDestroy) _onDestroy();
}

}  // namespace nebrix
