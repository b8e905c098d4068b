#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"
#include "engine/data/asset.h"
#include "engine/data/record.h"
#include "game/match/modes/game_mode_types.h"

namespace nebrix {

class BaseEventModeParameters;

/// Every variant of every event, and the order in which they take turns.
class EventModesContainer final : public engine::Record {
public:
    static const EventModesContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;
    void AfterLoad() override;

    /// Throws for a mode that is not listed.
    const BaseEventModeParameters& GetParameters(GameModeTypes event) const;
    /// A position outside the order stands for its first element.
    GameModeTypes GetElement(int position) const;
    bool HasElement(int position) const;

    std::vector<GameModeTypes> order;

private:
    engine::OrderedMap<GameModeTypes, engine::Asset<BaseEventModeParameters>> _variants;
};

/// About the event at the rotation's position, for the notifications.
class EventsExtension {
public:
    static engine::DateTime GetEventEndDateTime();
    static engine::DateTime GetEventCooldownEndDateTime();
    /// Every stage is won.
    static bool IsCurrentEventDone();
};

}  // namespace nebrix
