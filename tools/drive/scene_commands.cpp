/*
 * Adds `loading` to the state answer while the game loads or its load screen shows, and otherwise
 * adds nothing.
 */
#include "drive/command.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/scenes/start_game.h"

namespace drive {
namespace {

bool IsCovered() {
    return nebrix::StartGame::IsLoading() || nebrix::LoadScreenLink::IsVisible();
}

const Hook kLoadingState(Hook::State, [](Json& state) {
    if (IsCovered()) state["loading"] = true;
});

}  // namespace
}  // namespace drive
