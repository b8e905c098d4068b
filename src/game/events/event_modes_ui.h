#pragma once

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "game/events/menu/event_mode_ui_handler.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/match/modes/game_mode_types.h"

namespace engine {
class Node;
}

namespace nebrix {

/// The map's front to the timed events: it shows those that run, moves the rotation on, and takes the rewards that
/// grant one. Everything is built anew from the stored state at every visit.
class EventModesUI final : public engine::Component {
public:
    /// The player is on the way back from a match of a rotating event.
    static inline bool isCompleteEventMatch = false;

    void Describe(engine::Fields& fields) override;

    /// Each starts its event, or extends it by one duration when it runs.
    void StartZintsEvent(ZintsEventType subType);
    /// The variants share their progress, so any that runs is the one extended.
    void StartOddityEvent(OddityEventType subType, bool isNeedPopUp);

    /// The first place on the map that shows no button, or else the last.
    engine::Node& FreeButtonPlace() const;

private:
    static inline bool isShowedPopUpInThisSession = false;
    static const engine::Connection kForgetAtRunEnd;

    void OnStart() override;
    void CheckRewardEvents();
    bool IsActiveLoopEvents(EventStartConfig config);
    void StartNextLoopEvent(bool isNeedPopUp);
    void StartOrExtend(GameModeTypes event, bool isNeedPopUp);
    void AddTime(GameModeTypes event);
    bool IsActiveAndInit(GameModeTypes event, EventStartConfig config);

    std::vector<engine::Ref<engine::Node>> _buttonPlaces;
    engine::Ref<engine::Node> _popUpParent;
    /// Those that have ended stay until the menu goes: one may be what started the next.
    std::vector<std::unique_ptr<EventModeUIHandler>> _handlers;
};

}  // namespace nebrix
