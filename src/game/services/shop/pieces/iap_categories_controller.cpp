/*
 * Switches a shelf between its sections with a row of tabs. The first section is chosen on start,
 * and later choices come by index through the ChooseCategory operation. A switch restores the old
 * tab's look, hides its section, shows the new one, hands it to the scroll view and, after a
 * delay, broadcasts its index. The current tab and section are kept as references so that the next
 * switch can undo them.
 */
#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"

namespace nebrix {
namespace {

/// Tabs over the sections of a shelf: one section shows, and its tab looks chosen. Each tab's first child is its
/// label.
class IapCategoriesController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("buttons", _buttons);
        fields.Required("categories", _categories);
        fields.Required("active", _active);
        fields.Required("notActive", _notActive);
        fields.Required("activeColor", _activeColor);
        fields.Required("notActiveColor", _notActiveColor);
        fields.Required("scroll", _scroll);
        fields.Operation("ChooseCategory", this, &IapCategoriesController::ChooseCategory);
    }

private:
    static constexpr float kResizeDelaySeconds = 0.5f;

    // ChooseCategory checks the index against the tabs alone and uses it unchecked on the
    // sections, so the sizes must match. OnStart needs at least one tab.
    void AfterLoad() override {
        if (_buttons.empty() || _buttons.size() != _categories.size())
            throw std::invalid_argument("every tab needs its section");
    }

    void OnStart() override { ChooseCategory(0); }

    void ChooseCategory(int index) {
        engine::Image& button = *_buttons.at(index);
        // Choosing the shown tab again does nothing: its section does not replay and no resize is
        // announced.
        if (_currentButton.get() == &button) return;
        if (_currentButton) {
            Look(*_currentButton, _notActive, _notActiveColor);
            _currentCategory->SetActive(false);
        }
        _currentButton = button;
        Look(button, _active, _activeColor);
        _currentCategory = *_categories[index];
        // Once more, so that whatever the section plays as it shows plays again.
        _currentCategory->SetActive(true);
        _currentCategory->SetActive(false);
        _currentCategory->SetActive(true);
        _scroll->SetContent(*_currentCategory);
        StartRoutine(AnnounceResize(index));
    }

    static void Look(engine::Image& button, const engine::Sprite& sprite, engine::Color labelColor) {
        button.SetSprite(sprite);
        button.node().child(0).Require<engine::Label>().SetColor(labelColor);
    }

    // Takes the index by value, so it announces the tab that started it even if another is chosen
    // during the wait.
    static engine::Routine AnnounceResize(int index) {
        co_await engine::RealSeconds(kResizeDelaySeconds);
        Messenger::Broadcast(GameEvents::IAPResizeContent, index);
    }

    std::vector<engine::Ref<engine::Image>> _buttons;
    engine::Ref<engine::Image> _currentButton;
    engine::Ref<engine::Node> _currentCategory;
    std::vector<engine::Ref<engine::Node>> _categories;
    engine::Sprite _active;
    engine::Sprite _notActive;
    engine::Color _activeColor;
    engine::Color _notActiveColor;
    engine::Ref<engine::ScrollView> _scroll;
};
ENGINE_COMPONENT(IapCategoriesController);

}  // namespace
}  // namespace nebrix
