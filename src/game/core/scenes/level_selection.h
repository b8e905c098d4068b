#pragma once

namespace nebrix {

class GameController;
class TutorialController;

/// Makes a level the current one in the global state, and applies its mode. Shared by the boot and the router.
class LevelSelection {
public:
    /// The tutorial, while it is active and its own location is selected; otherwise null.
    static TutorialController* TutorialOnItsLocation();

    static void SelectLocation(GameController& location);
    /// The tutorial's location, under the mode of its current level.
    static void SelectTutorialLevel(const TutorialController& tutorial);
    static void SelectLastPlayedLevel();
    /// The level that is selected on the map, which thereby becomes the last played one.
    static void SelectChosenLevel();
};

}  // namespace nebrix
