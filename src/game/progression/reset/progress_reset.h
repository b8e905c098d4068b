#pragma once

#include <optional>

namespace nebrix {

/// The two ways to play the story again. Both keep the player's global stars, and save what they change.
class ProgressReset {
public:
    /// Stores at once that the location is to start over: from here on a reset that is cut short is finished at the
    /// next start, so that the player never loses the met tasks without the bonus.
    static void BeginLocationReset(int mapId);
    /// After BeginLocationReset: one location starts over from its first level, with new tasks and rewards, and leaves
    /// a bonus to be claimed. The levels are saved first; the count of completed tasks, the stars and the bonus then go
    /// with the end of the mark in one commit of the preferences.
    static void ResetLocation(int mapId);
    /// At start, once the progress is loaded: finishes a reset that was begun and not booked.
    static void FinishCutShortReset();
    /// At start, once the skins are loaded too: finishes a refresh of every location that was begun and not booked.
    static void FinishCutShortRefresh();
    /// Every open location gets new tasks, with its levels left open, and every skin returns to its first level. A
    /// mark stored first, and ended with the counts and stars in one commit, lets a start finish it if it is cut short.
    static void RefreshTasksAndSkins();

    /// What a location's reset pays; nothing for a bonus that is not counted.
    static std::optional<int> BonusAmount(int mapId);
    /// How many times over the player has completed the tasks that the global refresh asks for.
    static int GoalsReached();
};

}  // namespace nebrix
