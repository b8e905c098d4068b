#include <algorithm>
#include <vector>

#include "engine/base/text_format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_type.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/economy/currencies/money.h"
#include "game/services/shop/products/buy_button.h"
#include "platform/obscured_int.h"
#include "platform/preferences.h"

// Grants that ask for no payment of their own: whoever binds them to a button decides what the player gave for them.
namespace nebrix {
namespace {

void ShowCountTimes(engine::Label& label, int count) {
    label.SetText(engine::Format("x{0}", count));
}

/// The praise shows over the screen that gave, which may lie above the top bar.
void AfterBoostersGranted(const engine::Component& grant) {
    Messenger::Broadcast(GameEvents::UpdateBoostersCount);
    Messenger::Broadcast(GameEvents::UpdateBoostersStatus);
    BuyButton::Compliment(grant.node().GetInParents<engine::Canvas>()->node());
}

/// Boosters of one kind, which is chosen for the next match if it is not already; or a pack of several kinds, so
/// many of each, which chooses nothing.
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
    void OnStart() override {
        if (_countText) ShowCountTimes(*_countText, _count);
        for (const engine::Ref<engine::Label>& label : _countTexts) ShowCountTimes(*label, _packEveryBoosterCount);
    }

    void DoBuyBoosters() {
        AudioSystem::Play(AudioSystem::ui().buyZints);
        Grant(_booster, _count);
        const std::vector<BoosterType>& chosen = BoostersController::chosenBoostersList();
        if (std::ranges::find(chosen, _booster) == chosen.end()) BoostersController::ChooseBooster(_booster);
        AfterBoostersGranted(*this);
    }

    void DoBuyBoostersPack() {
        AudioSystem::Play(AudioSystem::ui().buyZints);
        for (const BoosterType type : _packBoosters) Grant(type, _packEveryBoosterCount);
        AfterBoostersGranted(*this);
    }

    static void Grant(BoosterType type, int count) {
        BoostersController::OpenBooster(type);
        BoostersController::AddBooster(type, count);
    }

    platform::ObscuredInt _count = 1;
    engine::Ref<engine::Label> _countText;
    BoosterType _booster = BoosterType::Speed;
    std::vector<BoosterType> _packBoosters;
    std::vector<engine::Ref<engine::Label>> _countTexts;
    platform::ObscuredInt _packEveryBoosterCount = 1;
};
ENGINE_COMPONENT(BuyBoosters);

/// So many coins, kept on disk at once.
class BuyZints final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("count", _count);
        fields.Required("countText", _countText);
        fields.Operation("DoBuyZints", this, &BuyZints::DoBuyZints);
    }

private:
    void OnStart() override { _countText->SetText(engine::Format("{0}", static_cast<int>(_count))); }

    void DoBuyZints() {
        AudioSystem::Play(AudioSystem::ui().buyZints);
        SoftMoney& coins = Money::softMoney();
        coins.Add(_count);
        coins.UpdateViews();
        platform::Prefs().Flush();
        Messenger::Broadcast(GameEvents::UpdatePrice);
    }

    platform::ObscuredInt _count;
    engine::Ref<engine::Label> _countText;
};
ENGINE_COMPONENT(BuyZints);

}  // namespace
}  // namespace nebrix
