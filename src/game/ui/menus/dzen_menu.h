#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/match/modes/game_mode_types.h"

namespace nebrix {

class ChooseMode;

/// The mode that was last chosen for free play on the current map's location.
class DzenMenuPrefs {
public:
    static GameModeTypes LoadLastGameMode(GameModeTypes defaultMode);
    static void SaveLastGameMode(GameModeTypes mode);
};

/// The free-play menu. A chosen mode is applied to the location at once, ready for StartGame::PlayDzen.
class DzenMenu final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show();
    void Hide();
    void ChooseMode(GameModeTypes mode);

private:
    void OnStart() override;

    engine::OrderedMap<GameModeTypes, engine::Ref<nebrix::ChooseMode>> _cards;
    std::optional<GameModeTypes> _currentMode;
};

}  // namespace nebrix
