#pragma once

#include <cstdint>

namespace nebrix {

/// Every game mode. The codes are stored in saves; each family has a decade of its own.
enum class GameModeTypes : uint8_t {
    Classic = 0,
    DeathMatch = 1,
    BattleRoyale = 2,
    Elimination = 3,
    Solo = 4,
    Unlimited = 5,
    /// These two name no mode.
    MultiplayerDeathmatch = 6,
    MultiplayerPvp = 7,
    /// The duel against a boss, with and without a timer.
    PvP = 8,
    PvPUnlimited = 9,

    EventZintsCastle = 10,
    EventZintsTown = 11,

    EventOddityFarm = 20,
    EventOddityTown = 21,
    EventOddityParis = 22,
    EventOddityCastle = 23,
    EventOddityNecro = 24,

    EventCollectingObjectsHouse = 30,
    EventCollectingObjectsCandy = 31,
    EventCollectingObjectsPark = 32,
    EventCollectingObjectsWestern = 33,
    EventCollectingObjectsFarm2 = 34,

    EventEnemiesHuntMilitary = 40,
    EventEnemiesHuntForest = 41,
    EventEnemiesHuntPark = 42,
    EventEnemiesHuntWinter = 43,
    EventEnemiesHuntGoblins = 44,

    EventVIPCastle = 50,
    EventVIPTown = 51,

    EventTimeIncreasingMilitary = 60,
    EventTimeIncreasingTown2 = 61,
    EventTimeIncreasingCandy = 62,
    EventTimeIncreasingWestern = 63,

    TutorialDeathMatch = 100,
    TutorialBattleRoyale = 101,
    TutorialSolo = 102,
    TutorialUnlimited = 103,
    TutorialPvP = 104,
};

}  // namespace nebrix
