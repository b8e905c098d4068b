/*
 * Puts the last-level look of the current skin on the player's hole, with an effect, the boosts
 * that go with it and a speed-up broadcast.
 */
#include "game/boosters/types/super_max_skin_booster.h"

#include "game/boosters/boosters_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/holes/player_control.h"
#include "game/skins/skin_view.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {

void SuperMaxSkinBooster::Activate() {
    PlayerControl& player = *LocalInformation::player;
    engine::Node& hole = player.node();

    // Sized by the level, because the hole itself may still be growing.
    engine::Node& effect = ApplicationController::prefabs().superMaxLvlEffect.Instantiate(hole);
    const float size = GameControllerInstance::HoleSize(LocalInformation::playerLevel);
    // The effect is a child of the hole and inherits its scale, so that is divided out: with size
    // 3 and a hole at 2, the factor is 1.5, and 1.5 * 2 gives 3.
    effect.SetLocalScale(effect.localScale() * size / hole.localScale().x);

    BoostersController::SetMaxSkinBoosts();
    Messenger::Broadcast(GameEvents::PlayerSpeedUp);

    // Hidden before SetSkin, while skinView() is still the old one.
    player.skinView().node().SetActive(false);
    const BaseSkin& skin = ApplicationController::skinsData().currentSkin();
    player.SetSkin(skin.levelData.back().model.Instantiate(hole).Require<SkinView>());
    ReportUse();
}

}  // namespace nebrix
