#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/match/reset/resettable.h"

namespace engine {
class Button;
}

namespace nebrix {

class AftergameNextLocationView;
class ClosePregame;
class TaskPanelRow;
namespace refactored {
class LevelData;
}

/// The selected level's tasks on one panel: before a match, in a pause or after it. Showing it applies the level's
/// mode anew, so it has no place in an event, in free play or over a running match.
class PreAftergameUIConnector final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override;

    /// Reads the selection and fills the panel; also whenever it is enabled.
    void Display();
    void DisplayTaskInPregame(int levelId);
    void DisplayTutorialTask();
    void SetTaskCoinClaim(int taskId);
    void SetTutorialTaskCoinClaim(int reward);
    void SetActiveNextButton() { SetNextButtonActive(true); }
    void SetInactiveNextButton() { SetNextButtonActive(false); }
    /// Completes a task for an advertisement.
    void DoChangeTask(int taskId);
    void DoOpenPregame();
    void Close();

    refactored::LevelData& level() const;

    int resetPriority() const override { return 5; }
    int postResetPriority() const override { return 5; }
    void ResetActor() override;
    void PostResetActor() override {}

    int selectedMap = 0;
    int selectedLevel = 0;
    /// The next match plays the selected level rather than the last played one.
    bool isNotReplay = false;
    /// The header names the selected map rather than the current location.
    bool isSelectLastLevel = false;

private:
    void OnEnable() override { Display(); }
    bool IsAfterGame() const { return !_isPregame && !_isPause; }
    void SetStoryLooks(bool isStory);
    void TakePlaceOnHud();
    void ShowStoryButtons(int levelId);
    void ShowButtons(bool hasNext, bool hasReplay);
    void SetNextButtonActive(bool isActive);
    void CompleteTask(int taskId);

    bool _isPregame = false;
    bool _isPause = false;
    std::vector<engine::Ref<TaskPanelRow>> _rows;
    /// After a match, the button of the next level.
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Node> _replayButton;
    engine::Ref<AftergameNextLocationView> _nextLocationView;
    engine::Ref<ClosePregame> _closePregameButton;
    engine::Ref<engine::Node> _levelsFolder;
};

}  // namespace nebrix
