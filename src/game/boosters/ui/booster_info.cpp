// Small pieces of the booster screens.

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_container.h"

namespace nebrix {
namespace {

/// Says how many more coins the reward booster brings at its present level.
class SetRewardUpBoosterText final : public engine::Component {
    static constexpr std::string_view kTerm = "Boosters/RewardUpBonus";

    void OnCreate() override {
        const auto& level = GetCurrentBoosterCharacteristics<RewardUpBoosterCharacteristics>(BoosterType::RewardUp);
        const int percent = engine::RoundToInt((level.rewardMultiplier - 1) * 100);
        auto& label = node().Require<engine::Label>();
        label.SetTerm(kTerm);
        label.SetParameter("$", percent);
    }
};

/// Lays what its kind does over the tile.
class InfoButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("info", _info);
        fields.Operation("DoOpenInfo", this, &InfoButton::DoOpenInfo);
    }

private:
    void DoOpenInfo() { _info.Instantiate(node()); }

    engine::Template<> _info;
};

}  // namespace

ENGINE_COMPONENT(SetRewardUpBoosterText);
ENGINE_COMPONENT(InfoButton);

}  // namespace nebrix
