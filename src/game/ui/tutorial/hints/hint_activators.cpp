#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/boosters/bar/activate_booster_button.h"
#include "game/core/events/context_hub.h"
#include "game/core/state/local_information.h"
#include "game/hud/timers/start_timer.h"
#include "game/match/flow/game_manager.h"
#include "game/progression/locations_menu/location_card_view.h"
#include "game/ui/menus/ui_overlays_controller.h"
#include "game/ui/tutorial/hints/tutorial_hard_hint_controller.h"
#include "game/ui/tutorial/hints/tutorial_hint_view.h"
#include "game/ui/tutorial/hints/tutorial_set_watcher.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

using engine::Button;
using engine::Ref;

/// Tells the tutorial when a button is pressed.
class TutorialButtonView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("buttonType", _buttonType);
        fields.Operation("OnClick", this, &TutorialButtonView::OnClick);
    }

    void SetButtonType(TutorialObject type) { _buttonType = type; }

private:
    void OnCreate() override {
        if (auto* button = node().Get<Button>()) button->onClick.Connect(this, &TutorialButtonView::OnClick);
    }

    void OnClick() {
        TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
        if (tutorial && _buttonType) tutorial->data().pressedButton.Add(*_buttonType);
    }

    std::optional<TutorialObject> _buttonType;
};
ENGINE_COMPONENT(TutorialButtonView);

class TutorialSoftHintActivator : public TutorialSetWatcher {
public:
    TutorialSoftHintActivator() : TutorialSetWatcher(&TutorialData::hintObject) {}

    void Describe(engine::Fields& fields) override {
        TutorialSetWatcher::Describe(fields);
        fields.Required("hintView", _hintView);
    }

protected:
    void Apply(bool isHinted) override { ShowBubble(isHinted); }
    void ShowBubble(bool shows) { shows ? _hintView->Show() : _hintView->Hide(); }

    /// For a hint that learns its element only from the button that it sits on.
    void StartAs(TutorialObject object) {
        _object = object;
        node().GetInParents<TutorialButtonView>()->SetButtonType(object);
        TutorialSetWatcher::OnStart();
    }

    Ref<TutorialHintView> _hintView;
};
ENGINE_COMPONENT(TutorialSoftHintActivator);

/// Shows its hint only while the moment is right for it, which it checks every frame.
class TutorialWaitingHintActivator : public TutorialSoftHintActivator {
protected:
    virtual bool MayShow() const = 0;
    virtual void Reveal(bool shows) { ShowBubble(shows); }

    void OnUpdate() override {
        const bool shows = _isHinted && MayShow();
        if (shows != _hintView->isOpen()) Reveal(shows);
    }

private:
    void Apply(bool isHinted) override {
        _isHinted = isHinted;
        OnUpdate();
    }

    bool _isHinted = false;
};

/// Also darkens all but the element that it sits on, which needs a Canvas. It gives way to a screen that opens over
/// the menu, and returns when that closes: so the player can never be left without a hint.
class TutorialHardHintActivator final : public TutorialWaitingHintActivator {
    void AfterLoad() override { target(); }
    void OnDisable() override {
        if (_hintView->isOpen()) Reveal(false);
    }

    bool MayShow() const override { return !IsMenuCovered(); }

    static bool IsMenuCovered() {
        const auto* overlays = engine::World::Find<UIOverlaysController>();
        return overlays &&
               (overlays->IsAnyActive() || std::ranges::any_of(overlays->node().children(), &engine::Node::IsActive));
    }

    engine::Canvas& target() const { return node().parent()->Require<engine::Canvas>(); }

    void Reveal(bool isLit) override {
        auto* hardHints = ContextHUB<TutorialHardHintController>::TryGet();
        if (!hardHints) return;
        isLit ? hardHints->Show(target()) : hardHints->Close(target());
        ShowBubble(isLit);
    }
};
ENGINE_COMPONENT(TutorialHardHintActivator);

/// Only the first story location's card takes part. Its hint waits while the card lies partly outside the list's
/// view, so that it never stands over what frames the list.
class LocationCardHintView final : public TutorialWaitingHintActivator {
    void OnStart() override {
        if (node().GetInParents<LocationCardView>()->mapId() == 0) StartAs(TutorialObject::FarmLocationCardView);
    }

    bool MayShow() const override {
        const auto* list = node().GetInParents<engine::ScrollView>();
        if (!list) return true;
        const engine::Rect view = list->rect().worldRect();
        const engine::Rect card = rect().worldRect();
        return view.Grown(1).Intersection(card) == card;
    }
};
ENGINE_COMPONENT(LocationCardHintView);

/// Waits for the opening tap, so that it never lies over the call to play.
class TutorialBoosterButtonHintView final : public TutorialWaitingHintActivator {
    void OnStart() override {
        const BoosterType type = node().GetInParents<ActivateBoosterButton>()->boosterType();
        if (type != BoosterType::Magneto && type != BoosterType::EnemyRadar) return;
        const bool isFirst = type == BoosterType::Magneto;
        _hintView->SetTerm(isFirst ? "Tutorial/FirstBooster" : "Tutorial/SecondBooster");
        StartAs(isFirst ? TutorialObject::MagnetoBoosterButton : TutorialObject::RadarBoosterButton);
    }

    bool MayShow() const override {
        const GameManager* match = LocalInformation::gameManagerComp.get();
        return match && match->isRunning() && !StartTimer::IsWaiting();
    }
};
ENGINE_COMPONENT(TutorialBoosterButtonHintView);

struct TutorialTaskCompleteHintCondition {
    int levelId = 0;
    int taskId = 0;

    void Describe(engine::Fields& fields) {
        fields.Required("levelId", levelId).Range(0);
        fields.Required("taskId", taskId).Range(0);
    }

    bool CheckCondition() const { return RunningTutorial()->IsTaskComplete(levelId, taskId); }
};

/// Shows once, when it is armed and its condition holds.
class TutorialConditionalSoftHintView final : public TutorialSetWatcher {
public:
    TutorialConditionalSoftHintView() : TutorialSetWatcher(&TutorialData::conditionalHintObject) {}

    void Describe(engine::Fields& fields) override {
        TutorialSetWatcher::Describe(fields);
        fields.Required("hintView", _hintView);
        fields.Optional("hintCondition", _hintCondition);
        fields.Optional("closeTriggers", _closeTriggers);
    }

    void ShowAndDisarm(TutorialObject object) {
        TutorialController* tutorial = RunningTutorial();
        if (tutorial && tutorial->data().conditionalHintObject.Remove(object)) _hintView->Show();
    }

private:
    void OnCreate() override {
        for (const Ref<Button>& trigger : _closeTriggers)
            trigger->onClick.Connect(_hintView.get(), &TutorialHintView::Hide);
    }

    void Apply(bool isArmed) override {
        isArmed && (!_hintCondition || _hintCondition->CheckCondition()) ? ShowAndDisarm(_object) : _hintView->Hide();
    }

    Ref<TutorialHintView> _hintView;
    std::optional<TutorialTaskCompleteHintCondition> _hintCondition;
    std::vector<Ref<Button>> _closeTriggers;
};
ENGINE_COMPONENT(TutorialConditionalSoftHintView);

/// A press of its button shows an armed hint at once, whatever that hint's condition. The button is there only while
/// the tutorial runs and the hint is armed, so it never stands for nothing.
class ConditionalHintTrigger final : public TutorialSetWatcher {
public:
    ConditionalHintTrigger() : TutorialSetWatcher(&TutorialData::conditionalHintObject) {}

    void Describe(engine::Fields& fields) override {
        fields.Required("hint", _hint);
        fields.Required("button", _button);
        fields.Required("tutorialObject", _object);
    }

private:
    void OnStart() override {
        _button->node().SetActive(false);
        if (!RunningTutorial()) return;
        _button->onClick.Connect(this, [this] {
            _hint->ShowAndDisarm(_object);
            Check();
        });
        StartRoutine(WatchAfterTheHint());
    }

    /// The hint looks first: it may show and disarm itself as its screen opens.
    engine::Routine WatchAfterTheHint() {
        co_await engine::NextFrame();
        TutorialSetWatcher::OnStart();
    }

    void Apply(bool isArmed) override { _button->node().SetActive(isArmed); }

    Ref<TutorialConditionalSoftHintView> _hint;
    Ref<Button> _button;
};
ENGINE_COMPONENT(ConditionalHintTrigger);

}  // namespace
}  // namespace nebrix
