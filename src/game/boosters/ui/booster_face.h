#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/state_looks.h"
#include "game/boosters/ui/booster_view_state.h"

namespace nebrix {

/// What a card of the boosters menu and a tile of the pre-level popup have in common.
class BoosterFace final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Refresh(bool showsAsChosen);
    BoosterType boosterType() const { return _boosterType; }

private:
    BoosterType _boosterType{};
    StateLooks<BoosterViewState> _states;
    engine::Ref<engine::Image> _icon;
    /// All that only an unlocked kind shows.
    engine::Ref<engine::Node> _opened;
    engine::Ref<engine::Node> _level;
    engine::Ref<engine::Node> _maxLevel;
    engine::Ref<engine::Label> _countText;
    engine::Ref<engine::Label> _starsText;
    std::vector<engine::Ref<engine::Label>> _levelTexts;
};

}  // namespace nebrix
