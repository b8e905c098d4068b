/*
 * Supplies the actions that tutorial data can run when a stage begins or ends. Most are aliases of
 * four small templates that fix, at compile time, which set or controller method is used, while
 * data fills in the objects, the switch state or the template. The actions hold no progress of
 * their own: Run is const, and the effects land in the controller, its data or the stack of opened
 * content.
 */
#include "game/economy/rewards/opened_content_stack.h"
#include "game/ui/tutorial/flow/tutorial_flow.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

using Tutorial = TutorialController;

// Set picks one of the object sets in TutorialData and Change is the TutorialObjectSet method to
// call on it, so a new set needs just an alias and its record line, not a new class.
template <TutorialObjectSet TutorialData::*Set, auto Change>
class ChangeSet final : public TutorialStageAction {
public:
    void Describe(engine::Fields& fields) override { fields.Required("objects", _objects); }

    void Run(Tutorial& tutorial) const override {
        // For EnableObjectsTutorialAction with one object this amounts to
        // data().disabledObjects.Remove(object). An empty list changes nothing.
        for (const TutorialObject object : _objects) std::invoke(Change, tutorial.data().*Set, object);
    }

private:
    std::vector<TutorialObject> _objects;
};

// Nothing here undoes an addition when the stage ends. Conditional hints and disabled objects have
// a matching removal action, which the data must run itself; hints, warnings and pop-ups have none
// among these actions.
template <TutorialObjectSet TutorialData::*Set>
using AddTo = ChangeSet<Set, &TutorialObjectSet::Add>;
template <TutorialObjectSet TutorialData::*Set>
using RemoveFrom = ChangeSet<Set, &TutorialObjectSet::Remove>;

// Both parameters have the same type, so an alias that names them in the wrong order still
// compiles and works backwards: On comes first and runs when state is true.
template <void (Tutorial::*On)(), void (Tutorial::*Off)()>
class Switch final : public TutorialStageAction {
public:
    void Describe(engine::Fields& fields) override { fields.Required("state", _state); }
    void Run(Tutorial& tutorial) const override { std::invoke(_state ? On : Off, tutorial); }

private:
    bool _state = false;
};

// Takes no settings, so the empty Describe of the base class is enough.
template <void (Tutorial::*Operation)()>
class Call final : public TutorialStageAction {
public:
    void Run(Tutorial& tutorial) const override { std::invoke(Operation, tutorial); }
};

// Showing and removing both take a template, so data names the object to remove by its template
// and not by a handle from the action that showed it.
template <void (Tutorial::*Operation)(const engine::Template<>&)>
class WithTemplate final : public TutorialStageAction {
public:
    void Describe(engine::Fields& fields) override { fields.Required("object", _object); }
    void Run(Tutorial& tutorial) const override { std::invoke(Operation, tutorial, _object); }

private:
    engine::Template<> _object;
};

/// Has the location presented as newly opened after the next match.
class AddedMapToOpenPopUpStackAction final : public TutorialStageAction {
public:
    void Describe(engine::Fields& fields) override { fields.Required("mapId", _mapId).Range(0); }
    // Leaves the controller alone and works on the static stack instead, unlike the other actions
    // here.
    void Run(Tutorial&) const override { OpenedContentStack::OnLocationOpened(_mapId); }

private:
    int _mapId = 0;
};

class SetCurrentLocationToLoad final : public TutorialStageAction {
public:
    void Describe(engine::Fields& fields) override { fields.Required("locationId", _locationId).Range(0); }
    // Only records the id; this action starts no load. If several run, the last one wins.
    void Run(Tutorial& tutorial) const override { tutorial.data().currentLocationId = _locationId; }

private:
    int _locationId = 0;
};

using HintButtonTutorialAction = AddTo<&TutorialData::hintObject>;
using ShowConditionalHintAction = AddTo<&TutorialData::conditionalHintObject>;
using CloseConditionalHint = RemoveFrom<&TutorialData::conditionalHintObject>;
using DisableObjectsTutorialAction = AddTo<&TutorialData::disabledObjects>;
using EnableObjectsTutorialAction = RemoveFrom<&TutorialData::disabledObjects>;
using TutorialEnableWarningAction = AddTo<&TutorialData::warnings>;
using ShowPopUpTutorialAction = AddTo<&TutorialData::popups>;
using SetIsEventsModeEnabledStateAction = Switch<&Tutorial::EnableEvents, &Tutorial::DisableEvents>;
using SetPopUpsActiveStateAction = Switch<&Tutorial::EnablePopUps, &Tutorial::DisablePopUps>;
using SetTopBarInteractableStateAction = Switch<&Tutorial::EnableTopBarButtons, &Tutorial::DisableTopBarButtons>;
using SelectTutorialMapAction = Call<&Tutorial::SelectTutorialLocationMap>;
using ClearOverlaysObjects = Call<&Tutorial::ClearOverlay>;
using ShowObjectOnMainCanvasAction = WithTemplate<&Tutorial::ShowObjectOnMainCanvas>;
using ShowObjectOnOverlay = WithTemplate<&Tutorial::ShowObjectOnOverlay>;
using ClearObjectFromMainCanvas = WithTemplate<&Tutorial::RemoveObjectFromMainCanvas>;
using ClearObjectFromOverlay = WithTemplate<&Tutorial::RemoveObjectFromOverlay>;

// Each alias is a separate class and gets its own line. The bare templates cannot be listed, as
// they are not classes until their arguments are given.
ENGINE_RECORD(HintButtonTutorialAction);
ENGINE_RECORD(ShowConditionalHintAction);
ENGINE_RECORD(CloseConditionalHint);
ENGINE_RECORD(DisableObjectsTutorialAction);
ENGINE_RECORD(EnableObjectsTutorialAction);
ENGINE_RECORD(TutorialEnableWarningAction);
ENGINE_RECORD(ShowPopUpTutorialAction);
ENGINE_RECORD(SetIsEventsModeEnabledStateAction);
ENGINE_RECORD(SetPopUpsActiveStateAction);
ENGINE_RECORD(SetTopBarInteractableStateAction);
ENGINE_RECORD(SelectTutorialMapAction);
ENGINE_RECORD(ClearOverlaysObjects);
ENGINE_RECORD(ShowObjectOnMainCanvasAction);
ENGINE_RECORD(ShowObjectOnOverlay);
ENGINE_RECORD(ClearObjectFromMainCanvas);
ENGINE_RECORD(ClearObjectFromOverlay);
ENGINE_RECORD(AddedMapToOpenPopUpStackAction);
ENGINE_RECORD(SetCurrentLocationToLoad);

}  // namespace
}  // namespace nebrix
