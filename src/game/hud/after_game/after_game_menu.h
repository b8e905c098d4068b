#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// The screen that ends a story match.
class AfterGameMenu final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize();
    void SetTaskData();
    void SetTutorialTaskData();
    void Show(bool isLose, bool isTutorial);
};

}  // namespace nebrix
