/*
 * Shows how an event match went and leads the player out of it. Show fills the shared parts, turns
 * the node on and starts the subclass's Present as a routine. From there the player either goes
 * home directly or claims, which opens the reward offer and then returns home after a wait. Show
 * also stores the event and the stage index that ClaimReward works with, so it has to run before a
 * claim.
 */
#include "game/events/stages/stage_after_game_ui.h"

#include "engine/base/text_format.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/scenes/start_game.h"
#include "game/events/event_modes_ui.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/stages/stage_progress.h"

namespace nebrix {
namespace {

/// Counts the match's progress up under a badge, and then ticks a won stage off.
class CountingAfterGameUI final : public StageAfterGameUI {
public:
    void Describe(engine::Fields& fields) override {
        StageAfterGameUI::Describe(fields);
        fields.Required("icon", _icon);
        fields.Required("counterText", _counterText);
        fields.Required("checkMark", _checkMark);
        fields.Required("countAnimationStartDelay", _countAnimationStartDelay).Range(0);
        fields.Required("countAnimationDuration", _countAnimationDuration).Range(0);
    }

private:
    engine::Routine Present(const StageEventParameters& event, StageResult result) override {
        // This method is no coroutine itself, so the icon is set during the call and only the
        // counting is left to the routine.
        _icon->SetSprite(event.stage(result.stageIndex).icon);
        return CountUp(result);
    }

    // Takes the result by value because the coroutine goes on after its caller has returned, when
    // a reference could dangle.
    engine::Routine CountUp(StageResult result) {
        const auto show = [this](int count) { _counterText->SetText(engine::Format("x{0}", count)); };
        // The count starts from 0 and not from previousProgress: a match that went from 4 to 9
        // runs from x0 to x9.
        co_await engine::Tween::Between(this, 0, result.progress, _countAnimationDuration, show)
            .Ease(engine::Ease::Linear)
            .Delay(_countAnimationStartDelay)
            .Unscaled();
        // Stands after the await, so the mark keeps its earlier state until the count has
        // finished.
        _checkMark->SetActive(result.isWon);
    }

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _counterText;
    engine::Ref<engine::Node> _checkMark;
    float _countAnimationStartDelay = 0;
    float _countAnimationDuration = 0;
};

}  // namespace

ENGINE_COMPONENT(CountingAfterGameUI);

void StageAfterGameUI::Describe(engine::Fields& fields) {
    fields.Required("completedStage", _completedStage);
    fields.Required("failedStage", _failedStage);
    fields.Required("stageText", _stageText);
    fields.Required("rewardText", _rewardText);
    fields.Required("claimButton", _claimButton);
    fields.Required("homeButton", _homeButton);
    fields.Optional("delayBeforeReturnToHome", _delayBeforeReturnToHome).Range(0);
    fields.Operation("ClaimReward", this, &StageAfterGameUI::ClaimReward);
    fields.Operation("GoHome", this, &StageAfterGameUI::GoHome);
}

void StageAfterGameUI::Show(const StageEventParameters& event, const StageResult& result) {
    // Only the address is kept, so the event must outlive a claim made on this screen.
    _event = &event;
    _stageIndex = result.stageIndex;
    // StageEventUIHandler::IsOwedLastLook reads this flag, and answers yes while it is set and
    // rewards are still unclaimed.
    EventModesUI::isCompleteEventMatch = true;

    for (const auto& look : _completedStage) look->SetActive(result.isWon);
    for (const auto& look : _failedStage) look->SetActive(!result.isWon);
    _claimButton->SetActive(result.isWon);
    // Stages count from 0 in code and from 1 on screen, so index 2 reads as 3.
    _stageText->SetParameter("$", _stageIndex + 1);
    _rewardText->SetText(engine::Format("x{0}", event.GetRewardCount(_stageIndex)));
    node().SetActive(true);
    Messenger::Broadcast(GameEvents::FinishAdditionalZints);
    StartRoutine(Present(event, result));
}

void StageAfterGameUI::ClaimReward() {
    // Both buttons are shut before the offer opens. A second claim can't be pressed, and GoHome
    // tests the home button's state, so it can't unload the scene under the popup.
    _claimButton->SetActive(false);
    _homeButton->SetInteractable(false);
    _event->OfferStageReward(_stageIndex, StageProgress::ClaimedOn::ResultScreen,
                             engine::WhileAlive(this, [this] { StartRoutine(ReturnHome()); }));
}

void StageAfterGameUI::GoHome() {
    // The loading test keeps a repeated press from asking for another unload while the scenes are
    // already changing.
    if (_homeButton->interactable() && !StartGame::IsLoading()) StartGame::UnloadEventMode();
}

engine::Routine StageAfterGameUI::ReturnHome() {
    co_await engine::RealSeconds(_delayBeforeReturnToHome);
    StartGame::UnloadEventMode();
}

}  // namespace nebrix
