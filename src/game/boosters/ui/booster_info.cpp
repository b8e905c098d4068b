// Small pieces of the booster screens.

#include "engine/ui/label.h"
#include "game/boosters/booster_container.h"

namespace nebrix {
namespace {

/// Says how many more coins the reward booster brings at its present level.
class SetRewardUpBoosterText final : public engine::Component {
    void OnCreate() override {
        const auto& level = GetCurrentBoosterCharacteristics<RewardUpBoosterCharacteristics>(BoosterType::RewardUp);
        const int percent = engine::RoundToInt((level.rewardMultiplier - 1) * 100);
        node().Require<engine::Label>().SetText(engine::Format("+{0}%\nzints", percent));
    }
};

class InfoButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("info", _info);
        fields.Operation("DoOpenInfo", this, &InfoButton::DoOpenInfo);
        fields.Operation("DoCloseInfo", this, &InfoButton::DoCloseInfo);
    }

private:
    void DoOpenInfo() { _info->SetActive(true); }
    void DoCloseInfo() { _info->SetActive(false); }

    engine::Ref<engine::Node> _info;
};

}  // namespace

ENGINE_COMPONENT(SetRewardUpBoosterText);
ENGINE_COMPONENT(InfoButton);

}  // namespace nebrix
