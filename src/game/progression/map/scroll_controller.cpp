/*
 * Turns the pages of locations in answer to a drag or an arrow. OnUpdate watches how far the
 * content has been dragged, while the arrow operations name a page directly; both end in MoveTo,
 * which starts the Move routine. Move slides the content, stores the new selection and calls
 * GetCurrentLocation, which lays the pages out again around the chosen one. _isMoving holds off
 * further turns until that is done. At rest the content stands at zero and only the current page
 * is active.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_system.h"
#include "game/core/controls/button_effect.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/progression/map/task_ui_controllers.h"
#include "game/progression/store/maps_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

/// Pages through the locations by swipes and arrows, on the scrolled content's node. The map uses the cards instead.
class ScrollController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("uiController", _uiController);
        fields.Required("scrollRect", _scrollRect);
        fields.Required("locations", _locations);
        fields.Required("playGO", _playGO);
        fields.Required("dzenGO", _dzenGO);
        fields.Optional("buttons", _buttons);
        fields.Optional("moveTime", _moveTime);
        fields.Optional("ease", _ease);
        fields.Operation("DoMoveButton", this, &ScrollController::DoMoveButton);
        fields.Operation("DoFullMoveButton", this, &ScrollController::DoFullMoveButton);
    }

    void DoMoveButton(bool forwards) { MoveByArrow(_currentIndex + (forwards ? 1 : -1)); }
    void DoFullMoveButton(bool forwards) { MoveByArrow(forwards ? pagesCount() - 1 : 0); }

private:
    enum class ScrollButtonsStatus { isStay, isDisabling, isEnabling };

    // The distance between neighbouring pages. A slide ends exactly on the new page only if the
    // pages are laid out with the same spacing.
    static constexpr float kPageWidth = 1300;
    static constexpr float kSwipeDistance = 200;
    static constexpr float kArrowsFadeDistance = 10;
    static constexpr float kArrowsFadeSeconds = 0.1f;

    int pagesCount() const { return static_cast<int>(_locations.size()); }
    engine::Node& page(int index) const { return *_locations.at(static_cast<size_t>(index)); }
    // A page needs a child named "Levels" that carries a CanvasGroup.
    engine::CanvasGroup& LevelsOf(int index) const {
        return page(index).Find("Levels")->Require<engine::CanvasGroup>();
    }

    void OnStart() override { GetCurrentLocation(); }

    void OnUpdate() override {
        if (_isMoving) return;
        const engine::Vec2 position = rect().anchoredPosition();
        const float distance = glm::length(position);
        using enum ScrollButtonsStatus;
        // A distance of 12 fades the arrows out, 5 brings them back and 0.5 counts as rest.
        // Vertical drag is included here, whereas the page turn below looks at x alone.
        SetStatus(distance > kArrowsFadeDistance ? isDisabling : distance < 1 ? isStay : isEnabling);
        // Dragging left gives a negative x and leads to the next page: -250 on page 1 asks for
        // page 2.
        if (std::abs(position.x) > kSwipeDistance) MoveTo(_currentIndex + (position.x < 0 ? 1 : -1));
    }

    void GetCurrentLocation() {
        _uiController->selectedMap = _currentIndex = MapNavigationPrefs::LoadSelectedPlayerMap();
        const bool isOpen = MapsDataBase::GetMap(_currentIndex).isOpen;
        for (const auto& button : {_playGO, _dzenGO}) {
            // Running tweens are completed first, so that none of them overwrites the alpha set
            // below.
            engine::Tween::CompleteAllOf(button->node());
            button->SetInteractable(isOpen);
            button->node().Require<engine::Image>().SetAlpha(isOpen ? 1 : 0.5f);
            button->node().Require<ButtonEffect>().SetEnabled(isOpen);
        }
        // Taking the current page's x from all the pages puts it at zero: with pages at 0, 1300
        // and 2600 and page 1 current, they become -1300, 0 and 1300.
        const engine::Vec3 shift(page(_currentIndex).localPosition().x, 0, 0);
        for (int index = 0; index < pagesCount(); ++index) {
            page(index).SetLocalPosition(page(index).localPosition() - shift);
            page(index).SetActive(index == _currentIndex);
        }
        LevelsOf(_currentIndex).SetAlpha(1);
    }

    void SetStatus(ScrollButtonsStatus status) {
        // The exchange returns the old status, so the fades start when the status changes and not
        // at each frame.
        if (std::exchange(_scrollButtons, status) == status) return;
        const bool isShown = status != ScrollButtonsStatus::isDisabling;
        for (const auto& arrow : _buttons) {
            engine::Tween::CompleteAllOf(*arrow);
            arrow->SetBlocks(isShown);
            arrow->Fade(isShown ? 1 : 0, kArrowsFadeSeconds);
        }
    }

    void MoveByArrow(int index) {
        // OnUpdate sets no status during a move, so the arrows are hidden here. If MoveTo refuses
        // the index, the next OnUpdate at rest brings them back.
        SetStatus(ScrollButtonsStatus::isDisabling);
        MoveTo(index);
    }

    void MoveTo(int index) {
        // An arrow pressed on the first or last page asks for -1 or for one past the end; such a
        // request stops here.
        if (_isMoving || index == _currentIndex || index < 0 || index >= pagesCount()) return;
        StartRoutine(Move(index));
    }

    engine::Routine Move(int index) {
        _isMoving = true;
        AudioSystem::Play(AudioSystem::ui().moveInfoBack);
        // GetCurrentLocation makes them interactable again if the new location is open.
        for (const auto& button : {_playGO, _dzenGO}) button->SetInteractable(false);
        _scrollRect->SetEnabled(false);
        page(index).SetActive(true);
        LevelsOf(index).Fade(1, _moveTime / 2).Ease(engine::Ease::InExpo);
        LevelsOf(_currentIndex).Fade(0, _moveTime / 3).Ease(engine::Ease::OutExpo);
        // From page 1 to page 2 the content goes to -1300, which brings the page standing at 1300
        // to the middle.
        co_await rect().MoveX(static_cast<float>(_currentIndex - index) * kPageWidth, _moveTime).Ease(_ease);

        // The selection is stored first because GetCurrentLocation loads it back from the
        // preferences.
        platform::Prefs().SetString(PlayerPrefsController::CurrentLocation, page(index).name());
        _uiController->SelectDisplayedMap(index);
        GetCurrentLocation();
        // The pages have just been shifted by the width that the content moved, so returning to
        // zero keeps the picture still. Left at -1300, the content would count as a swipe and turn
        // another page.
        rect().SetAnchoredPosition({0, 0});
        _scrollRect->SetEnabled(true);
        _isMoving = false;
    }

    engine::Ref<TaskUIControllers> _uiController;
    engine::Ref<engine::ScrollView> _scrollRect;
    /// A page for each slot, named after its location.
    std::vector<engine::Ref<engine::Node>> _locations;
    engine::Ref<engine::Button> _playGO;
    engine::Ref<engine::Button> _dzenGO;
    /// The arrows, which fade while a page is dragged.
    std::vector<engine::Ref<engine::CanvasGroup>> _buttons;
    float _moveTime = 0.3f;
    engine::Ease _ease = engine::Ease::OutQuint;

    ScrollButtonsStatus _scrollButtons = ScrollButtonsStatus::isEnabling;
    int _currentIndex = 0;
    bool _isMoving = false;
};
ENGINE_COMPONENT(ScrollController);

}  // namespace
}  // namespace nebrix
