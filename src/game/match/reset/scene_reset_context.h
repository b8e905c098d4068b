#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

/// Restarts the match in place, frozen behind the loading screen, when "ToNextLevelOnCurrentScene" is broadcast.
class SceneResetContext final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void AwakeActor();
    /// One more root to search for participants.
    void AddParent(engine::Node& parent);
    void StartActor();

    bool isResetting() const { return _isResetting; }

private:
    using Actors = std::vector<engine::Ref<IResettableActor>>;

    template <class Participant>
    std::vector<engine::Ref<Participant>> Collect() const;

    void ResetActors();
    engine::Routine Resetting(Actors actors);

    std::vector<engine::Ref<engine::Node>> _parents;
    std::vector<engine::Ref<engine::Node>> _parentsList;
    std::vector<engine::Ref<IResettableFood>> _food;
    bool _isResetting = false;
};

}  // namespace nebrix
