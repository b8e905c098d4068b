#include "engine/ui/label.h"
#include "game/services/shop/iap_context.h"

namespace nebrix {
namespace {

using State = IAPGiftModel::StateType;

/// The gift's card in the shop.
class IAPGiftView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("states", _states);
        fields.Required("countText", _countText);
        fields.Required("timerText", _timerText);
        fields.Operation("Claim", this, &IAPGiftView::Claim);
        fields.Operation("RewardClaim", this, &IAPGiftView::RewardClaim);
    }

    void Claim() { gift().ShowBonus(); }
    void RewardClaim() { gift().OnRewardClaim(); }

private:
    static IAPGiftController& gift() { return IAPContext::TryGet()->gift(); }

    void OnCreate() override {
        if (!IAPContext::TryGet()) return;
        IAPGiftModel& model = gift().model();
        model.currentCount.AddListener(this, [this](int) { Refresh(); });
        model.remainingTime.AddListener(this, [this](engine::TimeSpan) { Refresh(); });
        model.currentState.AddListener(this, [this](State) { Refresh(); });
        Refresh();
    }

    void Refresh() {
        const IAPGiftModel& model = gift().model();
        const engine::TimeSpan left = model.remainingTime;
        for (const auto& [state, look] : _states) look->SetActive(state == model.currentState);
        _countText->SetText(engine::ToText(model.currentCount.value()));
        _timerText->SetText(engine::Format("{0:00}:{1:00}:{2:00}", left.hours(), left.minutes(), left.seconds()));
        _timerText->node().SetActive(model.currentState != State::Active);
    }

    engine::OrderedMap<State, engine::Ref<engine::Node>> _states;
    engine::Ref<engine::Label> _countText;
    engine::Ref<engine::Label> _timerText;
};
ENGINE_COMPONENT(IAPGiftView);

/// A badge that shows while a free claim waits.
class IAPGiftWarning final : public engine::Component {
    void OnStart() override {
        IAPContext* shop = IAPContext::TryGet();
        Show(shop ? shop->GetCurrentGiftState() : State::Inactive);
        if (shop) shop->gift().model().currentState.AddListener(this, &IAPGiftWarning::Show);
    }

    void Show(State state) { node().SetActive(state == State::Active); }
};
ENGINE_COMPONENT(IAPGiftWarning);

/// Marks the free gift's card: its coins are booked under this name. The view above does the work.
class IapBonusController final : public engine::Component {};
ENGINE_COMPONENT(IapBonusController);

/// Marks a badge of the free gift. The warning above does the work.
class IapBonusWarnIco final : public engine::Component {};
ENGINE_COMPONENT(IapBonusWarnIco);

}  // namespace
}  // namespace nebrix
