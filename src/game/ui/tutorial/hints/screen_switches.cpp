/*
 * Fits screens to the tutorial by switching nodes on and off or moving them. TutorialWarning and
 * TutorialObjectDisabler follow a set in the tutorial's data through TutorialSetWatcher, so they
 * change as its stages do. The button component writes the other way: a press takes an object out
 * of the warnings set and has the watcher look again. The remaining components decide once, in
 * OnStart, and of them only DisableOnFirstTutorial later undoes what it did.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/scenes/level_selection.h"
#include "game/ui/tutorial/hints/tutorial_set_watcher.h"
#include "game/ui/tutorial/tutorial_controller.h"

// What the tutorial marks, locks and hides on the screens.
namespace nebrix {
namespace {

using engine::Node;
using engine::Ref;

/// A mark on an element that the tutorial wants the player to notice.
class TutorialWarning final : public TutorialSetWatcher {
public:
    TutorialWarning() : TutorialSetWatcher(&TutorialData::warnings) {}

    void Describe(engine::Fields& fields) override {
        TutorialSetWatcher::Describe(fields);
        fields.Required("warning", _warning);
    }

private:
    // With no tutorial running at start this is not called, and the mark keeps the state that it
    // was loaded with.
    void Apply(bool isWarning) override { _warning->SetActive(isWarning); }

    Ref<Node> _warning;
};
ENGINE_COMPONENT(TutorialWarning);

/// Takes a warning's mark away for good once the player presses one of its buttons.
class TutorialWarningDisableButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("object", _object);
        fields.Required("buttons", _buttons);
        fields.Required("warning", _warning);
    }

private:
    void OnStart() override {
        if (!RunningTutorial()) return;
        for (const auto& button : _buttons) button->onClick.Connect(this, &TutorialWarningDisableButton::Disable);
    }

    void Disable() {
        // The tutorial may have completed since the buttons were connected, so it is looked up
        // again.
        if (TutorialController* tutorial = RunningTutorial()) tutorial->data().warnings.Remove(_object);
        // Without this the mark would stay until the next stage. If the tutorial is over, Check
        // passes false, which hides the mark too.
        _warning->Check();
    }

    TutorialObject _object{};
    std::vector<Ref<engine::Button>> _buttons;
    Ref<TutorialWarning> _warning;
};
ENGINE_COMPONENT(TutorialWarningDisableButton);

class TutorialObjectDisabler final : public TutorialSetWatcher {
public:
    TutorialObjectDisabler() : TutorialSetWatcher(&TutorialData::disabledObjects) {}

    void Describe(engine::Fields& fields) override {
        TutorialSetWatcher::Describe(fields);
        fields.Required("defaultState", _defaultState);
        fields.Optional("tutorialDisabledState", _tutorialDisabledState);
        fields.Optional("marks", _marks);
    }

private:
    void Apply(bool isDisabled) override {
        _defaultState->SetActive(!isDisabled);
        if (_tutorialDisabledState) _tutorialDisabledState->SetActive(isDisabled);
        // A locked button asks for no attention.
        if (_marks) _marks->SetActive(!isDisabled);
    }

    Ref<Node> _defaultState;
    Ref<Node> _tutorialDisabledState;
    /// The badges, which their own controllers switch on and off below it.
    Ref<Node> _marks;
};
ENGINE_COMPONENT(TutorialObjectDisabler);

class DisableOnFirstTutorial final : public engine::Component {
    void OnStart() override {
        TutorialController* tutorial = RunningTutorial();
        if (!tutorial) return;
        node().SetActive(false);
        // The component has just switched off its own node, so it relies on this signal to bring
        // it back. A screen that starts after completion returns above and leaves the node as it
        // is.
        tutorial->onComplete.Connect(this, [this] { node().SetActive(true); });
    }
};
ENGINE_COMPONENT(DisableOnFirstTutorial);

class DisableOnTutorialLocation final : public engine::Component {
    void OnStart() override {
        if (LevelSelection::TutorialOnItsLocation()) node().SetActive(false);
    }
};
ENGINE_COMPONENT(DisableOnTutorialLocation);

class SetRectParamsOnTutorialLocation final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("anchoredPositionX", _anchoredPositionX); }

private:
    void OnStart() override {
        auto* rect = node().Get<engine::RectTransform>();
        // Only x is replaced: with 40 for _anchoredPositionX, a rect at (10, -25) goes to (40,
        // -25).
        if (rect && LevelSelection::TutorialOnItsLocation())
            rect->SetAnchoredPosition({_anchoredPositionX, rect->anchoredPosition().y});
    }

    float _anchoredPositionX = 0;
};
ENGINE_COMPONENT(SetRectParamsOnTutorialLocation);

}  // namespace
}  // namespace nebrix
