/*
 * Runs a booster button from the tap to the end of its cooldown. A tap takes one item from the
 * stock that BoostersController keeps, then a routine waits out the active time and the cooldown,
 * with the same filler image passed to both. The filler also serves as the lock against another
 * tap, and _isReloaded tells UpdateCount whether the button is at rest.
 */
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/holes/player_control.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {
namespace {

/// The button of the retired Killer kind, which no scene shows at present.
class KillerBooster final : public engine::Component {
public:
    // Being static, this outlives the component, so OnStart and OnDestroy both clear it in case
    // Hunt did not reach its end.
    static inline bool isActive = false;

    void Describe(engine::Fields& fields) override {
        fields.Required("countText", _countText);
        fields.Required("timeText", _timeText);
        fields.Required("filler", _filler);
        fields.Required("activeLook", _activeLook);
        fields.Required("inactiveLook", _inactiveLook);
        fields.Operation("Killer", this, &KillerBooster::Killer);
    }

private:
    static constexpr BoosterType kType = BoosterType::Killer;

    struct Look {
        engine::Sprite sprite;
        engine::Color loaderColor;
        engine::Color timeColor;

        void Describe(engine::Fields& fields) {
            fields.Required("sprite", sprite);
            fields.Required("loaderColor", loaderColor);
            fields.Required("timeColor", timeColor);
        }
    };

    static int stock() { return BoostersController::GetBoostersCount(kType); }

    void OnStart() override {
        isActive = false;
        _countText->SetText(std::to_string(stock()));
        Messenger::AddListener(GameEvents::UpdateBoostersCount, this, &KillerBooster::UpdateCount);
    }

    void OnDestroy() override { isActive = false; }

    void UpdateCount() {
        _countText->SetText(std::to_string(stock()));
        // Resets the button when the stock stands at exactly 1. During a use or its cooldown this
        // must not happen, because an emptied filler would let the next tap through early.
        if (stock() != 1 || !_isReloaded) return;
        Wear(_activeLook);
        _filler->SetFillAmount(0);
    }

    void Killer() {
        // The filler must be at exactly 0, so a tap while it still shows any amount is ignored, as
        // is one with an empty stock.
        if (_filler->fillAmount() != 0 || stock() <= 0) return;
        LocalInformation::usableBustersOnGame.push_back(kType);
        BaseAnalyticsController::SendCustom("BoostersInfo", {{"Use", engine::EnumName(kType)}});
        engine::Log::Info("StartKiller");
        // The item is taken before the label is written and the routine starts, so both see the
        // stock without it.
        BoostersController::RemoveBooster(kType);
        _countText->SetText(std::to_string(stock()));
        AudioSystem::Play(AudioSystem::boosters().killer);
        StartRoutine(Hunt());
        BoostersController::UpdateBoostersAchievements(kType);
    }

    engine::Routine Hunt() {
        // Held by reference across both waits, as the cooldown is read only after the active time
        // has passed.
        const IBoosterCharacteristics& times = GetCurrentBoosterCharacteristics(kType);
        isActive = true;
        _isReloaded = false;
        Wear(_activeLook);
        const engine::Ref<engine::Node> effect =
            ApplicationController::prefabs().killerEffect.Instantiate(LocalInformation::player->node());
        co_await GameControllerInstance::SetBoosterActiveState(_timeText, _filler, times.activeTime, [] {});

        // The power ends here, before the cooldown, while _isReloaded stays false until the
        // cooldown is over as well.
        isActive = false;
        Wear(_inactiveLook);
        // The effect was created on the player's node and may have gone during the wait, hence the
        // test.
        if (effect) effect->Destroy();
        // The stock is read at this moment, so items gained or spent during the active time are
        // counted.
        co_await GameControllerInstance::SetBoosterCooldownState(times.cooldownTime, _filler, stock(), [] {});
        _isReloaded = true;
    }

    void Wear(const Look& look) {
        node().Require<engine::Image>().SetSprite(look.sprite);
        _filler->SetColor(look.loaderColor);
        _timeText->SetColor(look.timeColor);
    }

    engine::Ref<engine::Label> _countText;
    engine::Ref<engine::Label> _timeText;
    engine::Ref<engine::Image> _filler;
    Look _activeLook;
    Look _inactiveLook;
    bool _isReloaded = true;
};

ENGINE_COMPONENT(KillerBooster);

}  // namespace

}  // namespace nebrix
