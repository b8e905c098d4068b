#pragma once

#include <optional>

namespace nebrix {

/// The two ways to play the story again. Both keep the player's global stars, and save what they change.
class ProgressReset {
public:
    /// One location starts over from its first level, with new tasks and rewards, and leaves a bonus to be claimed.
    static void ResetLocation(int mapId);
    /// Every open location gets new tasks, with its levels left open, and every skin returns to its first level.
    static void RefreshTasksAndSkins();

    /// What a location's reset pays; nothing for a bonus that is not counted.
    static std::optional<int> BonusAmount(int mapId);
    /// How many times over the player has completed the tasks that the global refresh asks for.
    static int GoalsReached();
};

}  // namespace nebrix
