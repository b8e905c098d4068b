#pragma once

#include <algorithm>
#include <vector>

namespace nebrix {

/// An element of the interface that the tutorial talks to. The numbers are stored.
enum class TutorialObject {
    StartTimer = 0,
    MainMenuRouletteButton,
    MainMenuPlay,
    MagnetoBoosterButton,
    RadarBoosterButton,
    TutorialTaskActionView,
    AfterGameFirstTaskRewardClaimButton,
    PauseFormQuitButton,
    PauseFormRestartButton,
    MainMenuAchievementsButton = 10,
    MainMenuChestButton,
    MainMenuDailyButton,
    MainMenuLocationsButton,
    MainMenuSkinsButton,
    MainMenuBoostersButton,
    PregameModeHeader,
    PregameFirstTask,
    PregamePlayButton,
    PregameSkinLockedState,
    PregameBoostersLockedState,
    PregameSkinActiveState,
    PregameBoostersActiveState,
    ActionTimer,
    FarmLocationCardView,
    LocationsMenuBackButton,
    SkinsMenuUpgradeSkinButton,
    BoostersMenuUpgradeBooster,
    RouletteMenu,
    RouletteCloseButton,
    DailyPopUp,
    DailyPopUpCloseButton,
    EventPopUp,
    OpenEventPopUp,
    EventPopUpCloseButton,
    MainMenuDzenButton,
    RateUS,
    InapOffer,
    MainMenuShop,
    OpenNextLocationByHard,
    PauseFormButtons,
    PregameLeaderboard,
    PregameAchievements,
};

/// A set that keeps the order of insertion.
class TutorialObjectSet {
public:
    bool Contains(TutorialObject object) const { return std::ranges::find(_members, object) != _members.end(); }
    void Add(TutorialObject object) {
        if (!Contains(object)) _members.push_back(object);
    }
    bool Remove(TutorialObject object) { return std::erase(_members, object) > 0; }
    void Clear() { _members.clear(); }

    const std::vector<TutorialObject>& members() const { return _members; }
    bool operator==(const TutorialObjectSet&) const = default;

private:
    std::vector<TutorialObject> _members;
};

/// What the tutorial's stages and the interface tell each other.
struct TutorialData {
    static constexpr int LEVELS_COUNT = 2;

    /// Pressed, and showing a hint, during the current stage.
    TutorialObjectSet pressedButton;
    TutorialObjectSet hintObject;
    /// Armed to show a hint once, when its condition is met.
    TutorialObjectSet conditionalHintObject;
    TutorialObjectSet warnings;
    /// Hidden, or shown as locked.
    TutorialObjectSet disabledObjects;
    /// Menu pop-ups that the tutorial wants opened.
    TutorialObjectSet popups;

    /// Index among the tutorial's locations. Not stored.
    int currentLocationId = 0;
    int currentLevelId = 0;
    /// The stage that runs, or after a load the one to resume at.
    int lastStage = 0;

    void ClearStageData();
    void ClearTutorialData();
    bool operator==(const TutorialData&) const = default;
};

}  // namespace nebrix
