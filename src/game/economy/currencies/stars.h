#pragma once

#include <map>

#include "platform/obscured_int.h"

namespace nebrix {

/// Every star the player has earned. Stars are never spent.
class StarsMoney {
public:
    StarsMoney() { LoadData(); }

    void LoadData();
    int count() const { return _count; }
    bool CheckIsHave(int amount) const { return _count >= amount; }
    void Add(int amount);
    void UpdateViews() const;

private:
    platform::ObscuredInt _count = 0;
};

/// The stars of each location, by slot. A location reset takes them away again.
class CurrentLocationStars {
public:
    /// The slot under which the tutorial location's stars are kept.
    static constexpr int kTutorialMapId = 255;

    /// Needs the story progress, whose completed tasks stand in for a count that was never stored.
    void LoadData();

    int GetCount(int mapId) const;
    int GetTutorialCount() const { return GetCount(kTutorialMapId); }
    bool CheckIsHave(int mapId, int amount) const { return GetCount(mapId) >= amount; }

    void Add(int mapId, int amount) { SetAmount(mapId, GetCount(mapId) + amount); }
    void AddTutorial(int amount) { Add(kTutorialMapId, amount); }
    void SetAmount(int mapId, int amount);
    void UpdateViews(int mapId) const;

private:
    std::map<int, platform::ObscuredInt> _count;
};

class Stars {
public:
    static StarsMoney& global();
    static CurrentLocationStars& location();

    /// Once at start-up, after the story progress.
    static void LoadData();
};

}  // namespace nebrix
