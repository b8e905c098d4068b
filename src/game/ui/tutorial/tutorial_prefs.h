#pragma once

#include <optional>

#include "game/ui/tutorial/tutorial_data.h"

namespace nebrix {

/// What the tutorial keeps. An absent flag reads as false.
class TutorialPrefs {
public:
    static bool HasTutorialEnabled();
    static bool LoadTutorialEnabled();
    static void SaveTutorialEnabled(bool enabled);
    static bool LoadIsTutorialComplete();
    static void SaveIsTutorialComplete(bool complete);
    static bool LoadIsTutorialLocationSelected();
    static void SaveIsTutorialLocationSelected(bool selected);
    static bool LoadIsEventsEnabled();
    static void SaveIsEventsEnabled(bool enabled);
    static bool LoadIsPopUpsEnabled();
    static void SaveIsPopUpsEnabled(bool enabled);

    static bool LoadTutorialTaskIsComplete(int level, int task);
    static void SaveTutorialTaskIsComplete(int level, int task, bool complete);
    static bool LoadTutorialTaskIsRewardCollected(int level, int task);
    static void SaveTutorialTaskIsRewardCollected(int level, int task, bool collected);

    /// The last checkpoint. Nothing when there is none, or any part of it is missing or out of range.
    static std::optional<TutorialData> TryLoadTutorialData();
    static void SaveData(const TutorialData& data);
};

}  // namespace nebrix
