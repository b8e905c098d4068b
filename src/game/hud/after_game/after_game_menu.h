/*
 * Declares the after-game menu, which combines the fixed parts of its layout with panels added at
 * run time. A caller initializes it, fills it with story or tutorial tasks, and then shows it.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace nebrix {

class AfterGameSubMenu;
class AfterGameTaskInfoTap;
class DoAnimation;
class TaskInfoTab;
enum class GameModeTypes : uint8_t;

/// The screen that ends a story match.
class AfterGameMenu final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Must run before a tab completes its task, since it connects the tabs to the stars and the
    // next-map button.
    void Initialize();
    void AddSubMenu(AfterGameSubMenu& subMenu);
    void SetTaskData();
    void SetTutorialTaskData();
    void Show(bool isLose, bool isTutorial);

    void LoadMainMenu();
    void LoadMainMenuWithNextLocation();

private:
    void ShowMode(GameModeTypes mode);
    void LightStoryStars();
    void OfferNextMap();

    engine::Ref<engine::Label> _header;
    engine::Ref<TaskInfoTab> _mainTaskUI;
    // In slot order from 1, because _mainTaskUI holds slot 0.
    std::vector<engine::Ref<AfterGameTaskInfoTap>> _additionalTasksUI;
    /// One for each task.
    std::vector<engine::Ref<engine::Node>> _stars;
    engine::Ref<engine::Label> _modeName;
    engine::Ref<engine::Label> _modeDescription;
    /// Shown when the loss cost energy.
    engine::Ref<engine::Node> _heart;
    engine::Ref<DoAnimation> _textFadeAnimation;
    engine::Ref<engine::Node> _nextMapButton;
    // Filled by AddSubMenu, and shown in the order of adding.
    std::vector<engine::Ref<AfterGameSubMenu>> _subMenus;
};

}  // namespace nebrix
