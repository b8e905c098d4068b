#pragma once

#include <optional>

#include "engine/base/date_time.h"

namespace nebrix {

/// The stored state of energy.
class EnergyPrefs {
public:
    /// May exceed the maximum, or lie below 0.
    static int LoadCount();
    static void SaveCount(int count);
    static int getMaxEnergy();
    static void ChangeMaxEnergy(int maximum);
    static bool IsOrAboveMax() { return LoadCount() >= getMaxEnergy(); }

    /// The moment at which the refill reaches the maximum; nothing while none runs.
    static std::optional<engine::DateTime> TryLoadTimeToReset();
    static bool HasTimeToReset() { return TryLoadTimeToReset().has_value(); }
    static void SaveTimeToReset(engine::DateTime fullTime);
    static void RemoveTimeToReset();

    static int LoadMinutesToReset(int fallback);
    static void SaveMinutesToReset(int minutes);

    /// The first call stores its argument, which then stays the answer.
    static bool LoadIsEnable(bool firstAnswer);
    static void SaveIsEnable(bool isEnable);
    static bool LoadUnlimitedEnergy();
    static void SaveUnlimitedEnergy(bool isUnlimited);
};

}  // namespace nebrix
