#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/match/modes/game_mode_types.h"

namespace engine {
class Label;
}

namespace nebrix {

class NextLevelInfoChosenBoostersPreview;
class NextLevelSkinInfoView;
class PlayMatchButton;
class SkinsMenuContext;
class TaskInfoTab;
class TaskUIControllers;
struct TutorialTaskConfig;
namespace refactored {
class LevelData;
}

/// The popup before a level: its mode and tasks, the skin and boosters that the player takes along, and Play.
class NextLevelInfoMenu final : public engine::Component {
public:
    /// With the tutorial level.
    static engine::Signal<int>& onOpenedWithTutorialLevel();
    engine::Signal<> onClosed;

    void Describe(engine::Fields& fields) override;
    void Initialize(SkinsMenuContext& skinsMenu, TaskUIControllers& taskUIControllers);

    /// The header follows the stored selection, so store it first: TaskUIControllers::SetPregameLevel.
    void OpenMenuWithStoryLevel(int mapId, int levelId, bool showTasksProgressBar);
    void OpenWithTutorialLevel(int levelId);
    /// The level to go on with, in the tutorial or in the selected location.
    void OpenWithCurrentLevel();
    /// Shows the stored selection's story level without storing anything or offering to play it: the menu's
    /// preloader does so behind the loading screen, so that the player's first opening costs no more than any other.
    void Preload();
    void CloseMenu();

    /// True when the opening selects a level, false when it replays the last one.
    void SetIsNotReplay(bool isNotReplay) { _isNotReplay = isNotReplay; }
    void SetIsSelectedLastLevel(bool isLast) { _isSelectLastLevel = isLast; }
    bool isSelectLastLevel() const { return _isSelectLastLevel; }

    /// The location of the last story opening.
    int selectedMap = 0;

private:
    using Action = std::function<void()>;

    static void PlayStoryLevel(int mapId, int levelId);
    static void PlayLevelTutorial(int levelId);
    static void PlayLevelWithReward(const Action& play);
    static void OnRewardSuccess(const Action& play);

    void OpenWithCurrentTutorialLevel();
    void OpenCurrentStoryLevel();
    /// What both kinds of opening share.
    void Open(GameModeTypes mode, const Action& play);
    /// What the openings share with the preload.
    void Show(GameModeTypes mode);
    void SetHeader();
    void SetTutorialHeader(int levelId);
    void SetTaskData(refactored::LevelData& level, bool showProgressBar);
    void SetTutorialTaskData(std::span<const TutorialTaskConfig> tasks, int levelId);
    void UpdateBoosters();

    engine::Ref<engine::Label> _header;
    engine::Ref<engine::Label> _modeName;
    engine::Ref<engine::Label> _modeDescription;
    engine::Ref<TaskInfoTab> _mainTaskUI;
    std::vector<engine::Ref<TaskInfoTab>> _additionalTasksUI;
    engine::Ref<NextLevelSkinInfoView> _skinInfoView;
    engine::Ref<NextLevelInfoChosenBoostersPreview> _boosterPreview;
    engine::Ref<PlayMatchButton> _playMatchButton;
    engine::Ref<PlayMatchButton> _playMatchWithAutoButton;

    engine::Ref<TaskUIControllers> _taskUIControllers;
    bool _isNotReplay = false;
    bool _isSelectLastLevel = false;
};

}  // namespace nebrix
