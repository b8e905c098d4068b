#pragma once

#include <vector>

#include "engine/host/application.h"

namespace nebrix {

class CloneBooster;
class PlayerClone;

/// Keeps the clones of a match, and removes them when their time is up.
class PlayerClonesController final : public engine::RunObject {
public:
    PlayerClonesController();

    /// The clones of skin abilities, and those of the Clone booster.
    void AddClone(PlayerClone& clone);
    void AddBoosterClone(PlayerClone& clone);
    void RemoveClone(PlayerClone& clone);
    void RemoveBoosterClone(PlayerClone& clone);
    void SetBooster(CloneBooster& booster);
    void RemoveBooster() { _activeBooster = nullptr; }

    void OnCloneLevelUp(PlayerClone& clone, int level);
    /// Losing its last clone cancels the booster.
    void OnCloneEaten(PlayerClone& clone);
    void OnPlayerEaten();
    void OnBoosterEnd();
    /// Destroys every clone, without effects.
    void OnGameEnd();

private:
    void CancelBooster();

    std::vector<engine::Ref<PlayerClone>> _activeOtherClones;
    std::vector<engine::Ref<PlayerClone>> _activeBoosterClones;
    engine::Ref<CloneBooster> _activeBooster;
};

}  // namespace nebrix
