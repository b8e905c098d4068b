/*
 * Runs a small tutorial flow against a menu and checks the marks on its buttons: conditional
 * hints, a triggered hint and a warning. Entering a stage puts object types into sets in the
 * controller's data, and the marks take their entry out when they show or are pressed. The fixture
 * starts the flow before it opens the menu, so the marks find the sets filled. The last test
 * stands apart and follows the bouncing of a click hint through use and reset.
 */
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "game/core/events/context_hub.h"
#include "game/core/prefs/extentions.h"
#include "game/core/remote/rs_controller.h"
#include "game/match/reset/resettable.h"
#include "game/ui/tutorial/hints/tutorial_hint_view.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "platform/desktop/simulation.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using engine::Node;
using enum TutorialObject;

// Two stages that arm a conditional hint and a warning, each waiting for a press.
constexpr std::string_view kFlow = R"(type: TutorialFlow
stages:
  - enterAction:
      - {type: ShowConditionalHintAction, objects: [MainMenuShop, MainMenuDailyButton, MainMenuChestButton]}
      - {type: TutorialEnableWarningAction, objects: [MainMenuSkinsButton]}
    completeCondition: {type: PressTutorialObjectCompleteAction, button: MainMenuPlay}
  - completeCondition: {type: PressTutorialObjectCompleteAction, button: MainMenuPlay}
  - completeCondition: {type: PressTutorialObjectCompleteAction, button: MainMenuPlay}
)";

// Each entry covers one case: Shop's hint has no condition, Daily's waits for level 0, task 0 and
// has a closing button, Chest's can also be called up by its trigger, and Skins carries a warning
// mark that a press switches off.
constexpr std::string_view kMenu = R"(children:
  - name: Shop
    Button: {}
    children: [{use: tutorial/hint, with: {object: MainMenuShop, kind: TutorialConditionalSoftHintView}}]
  - name: Daily
    Button: {}
    children:
      - use: tutorial/hint
        with: {object: MainMenuDailyButton, kind: TutorialConditionalSoftHintView}
        TutorialConditionalSoftHintView: {hintCondition: {levelId: 0, taskId: 0}, closeTriggers: [Close]}
      - {name: Close, Button: {}}
  - name: Chest
    children:
      - {name: Button, Button: {}}
      - {use: tutorial/hint, with: {object: MainMenuChestButton, kind: TutorialConditionalSoftHintView}}
    ConditionalHintTrigger: {hint: TutorialHint, button: Button, tutorialObject: MainMenuChestButton}
  - name: Skins
    TutorialWarning: {object: MainMenuSkinsButton, warning: Button/Mark}
    TutorialWarningDisableButton: {object: MainMenuSkinsButton, buttons: [Button], warning: .}
    children: [{name: Button, Button: {}, children: [{name: Mark}]}]
)";

// The order of the setup matters: the flow data and the remote switch must be there before Start,
// and the stage must be entered before the menu is spawned.
struct TutorialMarks : testing::Test {
    void SetUp() override {
        harness::AddDataFile("catalogues/Tutorial/Flow", kFlow);
        RSController::RSRemoteDoInit();
        platform::desktop::PublishRemoteValue("tutorialIsEnabledState", "true");
        RSController::RemoteFetchDataProcess();
        harness::RunFrames(3);
        tutorial = &ContextHUB<TutorialController>::Add(std::make_shared<TutorialController>());
        tutorial->Start();
        // Into the first stage, whose marks the menu then finds as it opens.
        harness::RunFrames(2);
        menu = &harness::Spawn(kMenu);
        harness::RunFrames(1);
    }

    bool IsShown(std::string_view hint) const { return menu->Find(hint)->Get<TutorialHintView>()->isOpen(); }
    void Click(std::string_view button) const { menu->Find(button)->Get<engine::Button>()->Click(); }

    // Records the press that the stage waits for directly in the data, as the menu has no Play
    // button; the frames let the flow move on.
    void NextStage() const {
        tutorial->data().pressedButton.Add(MainMenuPlay);
        harness::RunFrames(3);
    }

    TutorialController* tutorial = nullptr;
    Node* menu = nullptr;
};

TEST_F(TutorialMarks, AConditionalHintShowsOnceWhenItsConditionHoldsAndItsTriggersCloseIt) {
    EXPECT_TRUE(IsShown("Shop/TutorialHint/HintView"));
    // A shown hint uses up its entry, so it can't show twice; Daily's condition fails as yet, so
    // its entry stays for later.
    EXPECT_FALSE(tutorial->data().conditionalHintObject.Contains(MainMenuShop));
    EXPECT_FALSE(IsShown("Daily/TutorialHint/HintView"));
    EXPECT_TRUE(tutorial->data().conditionalHintObject.Contains(MainMenuDailyButton));

    // Completing the task meets Daily's condition, and the new stage makes the hints look again.
    // The same change closes Shop's hint.
    tutorial->SaveCompleteTask(0, 0);
    NextStage();
    EXPECT_FALSE(IsShown("Shop/TutorialHint/HintView"));
    EXPECT_TRUE(IsShown("Daily/TutorialHint/HintView"));
    EXPECT_FALSE(tutorial->data().conditionalHintObject.Contains(MainMenuDailyButton));
    Click("Daily/Close");
    EXPECT_FALSE(IsShown("Daily/TutorialHint/HintView"));
}

TEST_F(TutorialMarks, ATriggerShowsItsArmedHintWhateverTheStage) {
    EXPECT_TRUE(IsShown("Chest/TutorialHint/HintView"));
    NextStage();
    EXPECT_FALSE(IsShown("Chest/TutorialHint/HintView"));
    // The second stage arms nothing itself, so the entry is put in by hand. The click must both
    // show the hint and use the entry up.
    tutorial->data().conditionalHintObject.Add(MainMenuChestButton);
    Click("Chest/Button");
    EXPECT_TRUE(IsShown("Chest/TutorialHint/HintView"));
    EXPECT_FALSE(tutorial->data().conditionalHintObject.Contains(MainMenuChestButton));
}

TEST_F(TutorialMarks, AWarningShowsUntilItsButtonIsPressed) {
    EXPECT_TRUE(menu->Find("Skins/Button/Mark")->IsActive());
    // Unlike the hints, a warning outlives its stage; it ends with the press of a button from its
    // list.
    NextStage();
    EXPECT_TRUE(menu->Find("Skins/Button/Mark")->IsActive());
    Click("Skins/Button");
    EXPECT_FALSE(menu->Find("Skins/Button/Mark")->IsActive());
    EXPECT_FALSE(tutorial->data().warnings.Contains(MainMenuSkinsButton));
}

float ScaleOf(const Node& node) {
    return node.localScale().x;
}

TEST(ClickHint, BouncesItsButtonsInTurnUntilABoosterIsUsedAndRestsThemAfterAReset) {
    // A bounce and its wait take about 0.3 seconds, so the four seconds below give both buttons
    // several turns.
    Node& hint = harness::Spawn(R"(ClickHint: {bounceTime: 0.2, bounceWait: 0.1, bounceStrength: 1.5}
children: [{name: A}, {name: B}])");
    Node& first = *hint.Find("A");
    Node& second = *hint.Find("B");
    float firstMost = 0;
    float secondMost = 0;
    // The scale is sampled on every frame because the peak lasts just a moment; 4 * 60 frames are
    // four seconds.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        harness::RunFrames();
        firstMost = std::max(firstMost, ScaleOf(first));
        secondMost = std::max(secondMost, ScaleOf(second));
    }
    EXPECT_NEAR(firstMost, 1.5f, 0.05f);
    EXPECT_NEAR(secondMost, 1.5f, 0.05f);

    Extentions::SetIsUsedBooster(true);
    // A bounce already under way may finish within this second. After it the scale must hold still
    // for two more.
    harness::RunSeconds(1);
    const float settled = ScaleOf(first);
    harness::RunSeconds(2);
    EXPECT_EQ(ScaleOf(first), settled);

    for (IResettableActor* actor : hint.GetAllInChildren<IResettableActor>()) {
        actor->ResetActor();
        actor->PostResetActor();
    }
    // The resting scale is 0.9, not 1, and the reset must bring both buttons to it wherever their
    // bounce was cut off.
    EXPECT_FLOAT_EQ(ScaleOf(first), 0.9f);
    EXPECT_FLOAT_EQ(ScaleOf(second), 0.9f);
}

}  // namespace
}  // namespace nebrix
