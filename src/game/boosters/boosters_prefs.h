#pragma once

#include <optional>
#include <vector>

#include "game/boosters/booster_type.h"

namespace nebrix {

/// Whether a kind is unlocked.
struct BoosterData {
    BoosterType boosterType{};
    bool isOpen = false;
    /// The menu marks the kind as new.
    bool isNeedWarning = false;
};

/// The stored forms of the unlock records and of the chosen list.
class BoostersPrefs {
public:
    /// As many as were saved, in kind order; nothing when any of them is unreadable.
    static std::optional<std::vector<BoosterData>> TryLoadData();
    static void SaveData(const std::vector<BoosterData>& records);

    /// Names that are no kind are skipped.
    static std::vector<BoosterType> LoadChosen();
    static void SaveChosen(const std::vector<BoosterType>& chosen);
};

}  // namespace nebrix
