#include "engine/ui/label.h"
#include "game/boosters/booster_type.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/economy/currencies/money.h"
#include "game/services/shop/products/buy_button.h"
#include "platform/obscured_int.h"

// These grant without asking for payment: bind them to a control that has taken it, never to a plain button.
namespace nebrix {
namespace {

using engine::Label;
using engine::Ref;

class BuyBoosters final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("count", _count);
        fields.Optional("countText", _countText);
        fields.Optional("booster", _booster);
        fields.Optional("packBoosters", _packBoosters);
        fields.Optional("countTexts", _countTexts);
        fields.Optional("packEveryBoosterCount", _packEveryBoosterCount);
        fields.Operation("DoBuyBoosters", this, &BuyBoosters::DoBuyBoosters);
        fields.Operation("DoBuyBoostersPack", this, &BuyBoosters::DoBuyBoostersPack);
    }

private:
    static void Add(BoosterType type, int count) {
        BoostersController::OpenBooster(type);
        BoostersController::AddBooster(type, count);
    }

    static void Announce() {
        AudioSystem::Play(AudioSystem::ui().buyZints);
        Messenger::Broadcast(GameEvents::UpdateBoostersCount);
        Messenger::Broadcast(GameEvents::UpdateBoostersStatus);
        BuyButton::Compliment();
    }

    void OnStart() override {
        if (_countText) _countText->SetText(engine::Format("x{0}", int{_count}));
        for (const Ref<Label>& text : _countTexts) text->SetText(engine::Format("x{0}", int{_packEveryBoosterCount}));
    }

    void DoBuyBoosters() {
        Add(_booster, _count);
        if (std::ranges::count(BoostersController::chosenBoostersList(), _booster) == 0)
            BoostersController::ChooseBooster(_booster);
        Announce();
    }

    void DoBuyBoostersPack() {
        for (const BoosterType type : _packBoosters) Add(type, _packEveryBoosterCount);
        Announce();
    }

    platform::ObscuredInt _count;
    Ref<Label> _countText;
    BoosterType _booster{};
    std::vector<BoosterType> _packBoosters;
    std::vector<Ref<Label>> _countTexts;
    platform::ObscuredInt _packEveryBoosterCount;
};
ENGINE_COMPONENT(BuyBoosters);

class BuyZints final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("count", _count);
        fields.Required("countText", _countText);
        fields.Operation("DoBuyZints", this, &BuyZints::DoBuyZints);
    }

private:
    void OnStart() override { _countText->SetText(engine::ToText(int{_count})); }

    void DoBuyZints() {
        AudioSystem::Play(AudioSystem::ui().buyZints);
        Money::softMoney().Add(_count);
        Messenger::Broadcast(GameEvents::UpdatePrice);
    }

    platform::ObscuredInt _count;
    Ref<Label> _countText;
};
ENGINE_COMPONENT(BuyZints);

}  // namespace
}  // namespace nebrix
