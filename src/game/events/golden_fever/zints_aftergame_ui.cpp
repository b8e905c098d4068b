/*
 * Leads the player from the end of the match back to the map: Show displays the count and plays
 * the animation, whose end unlocks the claim. Claiming hands over the coins, and when that is done
 * a short wait comes before the location is unloaded.
 */
#include "game/events/golden_fever/zints_aftergame_ui.h"

#include "engine/base/text_format.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/core/controls/button_effect.h"
#include "game/core/scenes/start_game.h"
#include "game/hud/task_panel/chaim_zints_bonus.h"

namespace nebrix {

ENGINE_COMPONENT(ZintsAftergameUI);

void ZintsAftergameUI::Describe(engine::Fields& fields) {
    fields.Required("claimButton", _claimButton);
    fields.Required("openIAPButton", _openIAPButton);
    fields.Required("countText", _countText);
    fields.Required("showAnimation", _showAnimation);
    fields.Optional("beforeExitDelay", _beforeExitDelay).Range(0);
    fields.Operation("OnClaim", this, &ZintsAftergameUI::OnClaim);
}

void ZintsAftergameUI::Show(int count) {
    _zintsCount = count;
    _countText->SetText(engine::ToText(count));
    // Locked until the animation ends, so the coins cannot be claimed halfway through it.
    _claimButton->SetInteractable(false);
    node().SetActive(true);
    _showAnimation->Play(engine::WhileAlive(this, [this] { ActivateButton(); }));
}

void ZintsAftergameUI::ActivateButton() {
    _claimButton->SetInteractable(true);
    _claimButton->node().Require<ButtonEffect>().StartBounce();
}

void ZintsAftergameUI::OnClaim() {
    // Both buttons go dead at once, so a second press can neither claim again nor open the shop
    // during the exit.
    _claimButton->SetInteractable(false);
    _openIAPButton->SetInteractable(false);
    // The callback is bound to this component's life, as the claim finishes later.
    ChaimZintsBonus::DoClaimZints(_zintsCount, engine::WhileAlive(this, [this] { StartRoutine(Leave()); }));
}

engine::Routine ZintsAftergameUI::Leave() {
    co_await engine::RealSeconds(_beforeExitDelay);
    StartGame::UnloadLocation();
}

}  // namespace nebrix
