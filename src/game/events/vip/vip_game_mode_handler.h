#pragma once

#include "game/events/golden_fever/zints_game_mode_handler.h"
#include "game/match/flow/game_manager.h"
#include "game/match/modes/game_mode_types.h"

namespace nebrix {

/// The VIP package's daily match: golden fever without its schedule, and with no advertisement afterwards.
class VIPGameModeHandler final : public ZintsGameModeHandler {
public:
    /// The golden-fever variant that one of the two VIP mode codes plays.
    static const ZintsGameModeParameters& GetVIPModeParameters(GameModeTypes vipMode);

    using ZintsGameModeHandler::ZintsGameModeHandler;

    void OnStopGameReaction(GameManager&) override { ShowResult("VIPEventGamesCount", "VIPEvent"); }
};

}  // namespace nebrix
