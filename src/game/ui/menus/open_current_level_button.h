#pragma once

#include "engine/scene/component.h"

namespace nebrix {

class NextLevelInfoMenu;

/// Opens the pre-level popup for the level that is next to play: `Button: DoOpenPregame`.
class OpenCurrentLevelButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(NextLevelInfoMenu& pregame);
    /// Unavailable, it looks locked and takes no press.
    void SetAvailable(bool isAvailable);
    void DoOpenPregame();

private:
    engine::Ref<NextLevelInfoMenu> _pregame;
};

}  // namespace nebrix
