#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// The HUD's widget that cycles through the level's unfinished tasks.
class ActiveTaskUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateTasks();
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
};

}  // namespace nebrix
