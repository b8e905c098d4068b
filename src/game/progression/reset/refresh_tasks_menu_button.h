#pragma once

#include "game/core/controls/base_button_listener.h"

namespace engine {
class Label;
}

namespace nebrix {

class RefreshLocationMenu;

/// The reset button on a location's card.
using RefreshTasksButton = BaseButtonListener;

/// The reset button on the map, which shows the current location's bonus and whether it can be had.
class RefreshTasksMenuButton final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::function<void()> onClick);

private:
    void OnClick() override;

    engine::Ref<engine::Node> _warning;
    engine::Ref<engine::Label> _bonusText;
};

/// Any other way into the current location's reset menu.
class OpenResetForm final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override;

    void SetDependencies(RefreshLocationMenu& menu);

private:
    void OnClick() override;

    engine::Ref<engine::Node> _warningIco;
    engine::Ref<RefreshLocationMenu> _menu;
};

}  // namespace nebrix
