#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/match/modes/game_mode_types.h"

namespace engine {
class Label;
}

namespace nebrix {

/// A mode's name and description.
class MatchStatusDisplay final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Applies the mode to the current location, which replaces its handler: never call this during a match.
    void UpdateMatchStatus();
    void SetModeNameTerm(std::string_view term);
    void SetModeDescriptionTerm(std::string_view term);

private:
    engine::Ref<engine::Label> _modeName;
    engine::Ref<engine::Label> _modeDescription;
    /// Used where the node has no task panel to name a level.
    GameModeTypes _gameMode{};
};

}  // namespace nebrix
