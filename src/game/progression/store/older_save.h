#pragma once

namespace nebrix {

class GlobalGameData;

/// The progress as earlier versions kept it: two texts in the preferences, which mirror the design records.
class OlderSave {
public:
    /// Also true for a new player, once the start-up load has run.
    static bool Exists();
    /// Only a save that this version created may have its locations in the remote order.
    static bool FollowsRemoteOrder();

    /// Reads it into the design records, creating it if there is none. What is damaged keeps its design value.
    static void LoadData(GlobalGameData& database);
};

}  // namespace nebrix
