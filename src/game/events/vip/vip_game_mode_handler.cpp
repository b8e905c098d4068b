/*
 * Finds the golden-fever settings that a VIP match borrows by turning its mode code into the
 * matching event's code.
 */
#include "game/events/vip/vip_game_mode_handler.h"

#include "game/events/event_modes_container.h"

namespace nebrix {

const ZintsGameModeParameters& VIPGameModeHandler::GetVIPModeParameters(GameModeTypes vipMode) {
    using enum GameModeTypes;
    // Any code other than EventVIPTown leads to the castle.
    const GameModeTypes event = vipMode == EventVIPTown ? EventZintsTown : EventZintsCastle;
    return dynamic_cast<const ZintsGameModeParameters&>(EventModesContainer::LoadFromResources().GetParameters(event));
}

}  // namespace nebrix
