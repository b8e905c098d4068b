#pragma once

#include "game/boosters/types/booster.h"

namespace nebrix {

/// Spawns the clones; the PlayerClonesController keeps them, and cancels the booster when the last is eaten.
class CloneBooster final : public BoosterKind<BoosterType::Clone, CloneBoosterCharacteristics> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
    void Kill() override;
    void Cancel() override;

private:
    engine::Routine Spawn() const;
    void Release();

    engine::RoutineHandle _spawn;
};

}  // namespace nebrix
