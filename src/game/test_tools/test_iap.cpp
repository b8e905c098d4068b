#include "engine/ui/controls/button.h"
#include "game/services/ads/game_ads.h"

namespace nebrix {
namespace {

/// Plays a rewarded advertisement, and can be pressed only while one is loaded.
class TestIAP final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("button", _button);
        fields.Operation("ShowReward", this, &TestIAP::ShowReward);
    }

private:
    void OnUpdate() override { _button->SetInteractable(GameADS::IsLoadRewarded()); }

    void ShowReward() {
        GameADS::TryShowReward(engine::WhileAlive(this, [this] { _button->SetInteractable(true); }));
    }

    engine::Ref<engine::Button> _button;
};
ENGINE_COMPONENT(TestIAP);

}  // namespace
}  // namespace nebrix
