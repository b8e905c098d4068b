#pragma once

#include "game/services/soft_link.h"

namespace nebrix {

class NextLevelInfoMenu;
class SkinsMenuContext;
class TaskUIControllers;

/// Holds the map's pre-level popup, which is made on first use.
class NextLevelInfoContext final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    NextLevelInfoMenu& GetMenu();

private:
    SoftLink<NextLevelInfoMenu> _nextLevelInfoMenuLink;
    engine::Ref<TaskUIControllers> _taskUIControllers;
    engine::Ref<SkinsMenuContext> _skinsMenu;
};

}  // namespace nebrix
