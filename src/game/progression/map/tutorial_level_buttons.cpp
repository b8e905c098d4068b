/*
 * Shows the tutorial's levels as buttons and reports a press with the level's id.
 * TutorialLevelButtons numbers the buttons in the order of the child search, gives each its id,
 * its task count and the callback, and then lets it read its progress from TutorialController.
 * Init comes first, since it sets the ids and trims the star lists that later warning updates
 * walk. Without a TutorialController the buttons still get ids and callbacks, but no look is set
 * and warning updates do nothing.
 */
#include "game/progression/map/tutorial_level_buttons.h"

#include "game/core/events/context_hub.h"
#include "game/progression/map/show_level_view.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

/// The golden star lies over the pale one.
class TutorialLevelButtonStar final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("starActive", _starActive); }

    void Show(bool isEarned) {
        node().SetActive(true);
        _starActive->SetActive(isEarned);
    }
    void Hide() { node().SetActive(false); }

private:
    engine::Ref<engine::Node> _starActive;
};
ENGINE_COMPONENT(TutorialLevelButtonStar);

class TutorialLevelButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        _looks.Describe(fields);
        fields.Required("warning", _warning);
        fields.Required("stars", _stars);
        fields.Operation("OnClick", this, &TutorialLevelButton::OnClick);
    }

    /// The level shows a star for each of its tasks, and no more.
    void Init(int levelId, size_t tasksCount, std::function<void(int)> onClick) {
        _levelId = levelId;
        _onClick = std::move(onClick);
        // Stars past the task count are hidden and also dropped from the list, so ShowStar can't
        // bring them back. With three stars and two tasks the third goes; a count of SIZE_MAX
        // drops none.
        for (; _stars.size() > tasksCount; _stars.pop_back()) _stars.back()->Hide();
    }

    void ToStartState(const TutorialController& tutorial) {
        const bool isPassed = tutorial.IsLevelCompleted(_levelId);
        // Completion wins over being the last unlocked level. With only level 0 completed and 1
        // the last unlocked, 0 is passed, 1 is active and 2 is inactive.
        if (isPassed || _levelId == tutorial.GetLastUnlockedLevel()) {
            _looks.Show(isPassed ? LevelViewState::Passed : LevelViewState::Active);
            ShowStar(tutorial);
        } else {
            _looks.Show(LevelViewState::Inactive);
            HideStar();
        }
    }

    void CheckWarningState(const TutorialController& tutorial) {
        bool isRewardWaiting = false;
        for (int task = 0; task < std::ssize(_stars); ++task) {
            // Star indexes double as task indexes, so the trimmed list keeps these queries within
            // the level's tasks. One completed task with its reward not yet taken is enough to
            // light the mark.
            isRewardWaiting |= tutorial.IsTaskComplete(_levelId, task) && !tutorial.IsTaskRewardGot(_levelId, task);
        }
        _warning->SetActive(isRewardWaiting);
    }

private:
    void OnClick() { _onClick(_levelId); }

    void ShowStar(const TutorialController& tutorial) {
        for (int task = 0; const auto& star : _stars) star->Show(tutorial.IsTaskComplete(_levelId, task++));
        CheckWarningState(tutorial);
    }

    void HideStar() {
        for (const auto& star : _stars) star->Hide();
        _warning->SetActive(false);
    }

    LevelLooks _looks;
    engine::Ref<engine::Node> _warning;
    /// One for each task of the level.
    std::vector<engine::Ref<TutorialLevelButtonStar>> _stars;
    int _levelId = 0;
    std::function<void(int)> _onClick;
};
ENGINE_COMPONENT(TutorialLevelButton);

std::vector<TutorialLevelButton*> GetChildButtons(engine::Node& parent) {
    // Inactive buttons count too, since leaving one out would shift the level ids of those after
    // it.
    return parent.GetAllInChildren<TutorialLevelButton>(engine::Search::IncludeInactive);
}

}  // namespace

ENGINE_COMPONENT(TutorialLevelButtons);

void TutorialLevelButtons::Init(const std::function<void(int)>& onClick) {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    for (int levelId = 0; TutorialLevelButton * button : GetChildButtons(node())) {
        button->Init(levelId, tutorial ? tutorial->GetTasks(levelId).size() : SIZE_MAX, onClick);
        if (tutorial) button->ToStartState(*tutorial);
        ++levelId;
    }
}

void TutorialLevelButtons::UpdateWarningState() {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    if (!tutorial) return;
    for (TutorialLevelButton* button : GetChildButtons(node())) button->CheckWarningState(*tutorial);
}

}  // namespace nebrix
