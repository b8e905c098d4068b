#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class Image;
class Label;
class Node;
}  // namespace engine

namespace nebrix {

class IEatable;

/// Points or kills by hole, in the order the holes joined: the player comes first.
using ScoreTable = engine::OrderedMap<engine::Ref<IEatable>, int>;
/// The same from the highest value down; the player wins a tie.
using SortedScores = std::vector<std::pair<engine::Ref<IEatable>, int>>;

/// What the manager, the modes, the holes and the screens all do to a match.
class GameControllerInstance {
public:
    static void Init(engine::Camera& camera);
    static void Reset();

    // Places.
    static SortedScores Sort(const ScoreTable& table);
    /// Redraws the scoreboard and the versus bar, and sets the bots' speed by how the player is doing.
    static void ResortScores(const ScoreTable& table);
    static IEatable& GetFirstPlace(const ScoreTable& table);
    static IEatable& GetSecondPlace(const ScoreTable& table);
    /// Counted from 0.
    static int GetPlayerPlace(const ScoreTable& table);
    /// Counted from 1, as the mode defines it.
    static int GetLocalPlayerPlace();
    static void SetPlayerColor(engine::Color color);
    static void SetDisactiveRatingPlace(int line);

    // The match's music.
    /// Halves the volume, or silences it.
    static void FadeBackMusic(bool isLowVolume);
    static void UnFadeBackMusic();
    static void PlayBackMusic();

    // Leaving and returning.
    static void RemovePlayerFromPlay();
    /// Takes the eaten player out of play until "RespawnPlayer".
    static void WaitRespawnPlayer();
    static void DoRespawnPlayer();
    static void DoPlayerImmortal();
    /// Takes an eaten bot or clone out of play and brings it back. GameManager::RespawnLater runs it.
    static engine::Routine WaitRespawnEnemy(engine::Ref<IEatable> hole);
    static void KickLastPlace();
    /// Kicks the last place at this interval until one hole is left.
    static engine::Routine WaitKick(float seconds);

    // Growth.
    /// A hole's scale at this level on the current location.
    static float HoleSize(int level);
    static engine::Routine LevelUpPlayer(engine::Ref<engine::Node> hole, float startScale, float targetSize);
    static engine::Routine LevelUpCamera(float targetFieldOfView, engine::Ref<engine::Camera> camera);

    // A booster's button.
    static engine::Routine SetBoosterCooldownState(float reloadTime, engine::Ref<engine::Image> filler,
                                                   int boosterCount, std::function<void()> onEnd);
    static engine::Routine SetBoosterActiveState(engine::Ref<engine::Label> timeText, engine::Ref<engine::Image> filler,
                                                 float workTime, std::function<void()> onEnd);
};

}  // namespace nebrix
