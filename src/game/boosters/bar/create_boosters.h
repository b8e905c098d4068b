#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// The booster bar of the match.
// TODO: in-match boosters
class CreateBoosters final : public engine::Component {
public:
    void AwakeActor();
    void StartActor() {}
    void ResetActor() {}
    void InitBoosters() {}
    void SetBoostersPosition() {}
    void CreateSuperBoosterFromOrder() {}
};

}  // namespace nebrix
