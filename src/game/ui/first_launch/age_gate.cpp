// The first-launch window that asks for the player's age, an alternative to the MeetWindow.

#include "engine/base/time.h"
#include "engine/data/codecs.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/controls/content_scroll.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/first_launch/meet_window.h"
#include "game/ui/settings/settings_prefs.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using Keys = PlayerPrefsController;
using platform::Prefs;

/// Leads from the age page to the orientation chooser, and holds the game meanwhile.
class MeetAccept final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("ageForm", _ageForm);
        fields.Required("orientationForm", _orientationForm);
    }

    // Stores the answer and moves on to the chooser. Ages up to and including 12 set the child
    // flag: 12 gives true, 13 gives false. The time scale is left alone here, so the game stays
    // held while the chooser shows.
    void DoAcceptMeet(int age) {
        constexpr int T_age = 12;
        Prefs().SetBool(Keys::ForChildDirectedTreatment, age <= T_age);
        Prefs().SetBool(Keys::MeetAccepted, true);
        MeetWindow::RecordAcceptance(age);
        ShowOrientationForm();
    }

private:
    // Resumes where the player left off. With both answers stored, time runs and the window hides;
    // with only the age accepted, the chooser opens directly; with no acceptance, the age page
    // stays and the start is reported. Time stands still in the last two cases.
    void OnCreate() override {
        const bool isAccepted = Prefs().GetBool(Keys::MeetAccepted);
        const bool isDone = isAccepted && SettingsPrefs::HasIsOrientationDone();
        engine::Time::SetScale(isDone ? 1 : 0);
        if (isDone) {
            node().SetActive(false);
        } else if (isAccepted) {
            ShowOrientationForm();
        } else {
            BaseAnalyticsController::SendCustom("MeetInfo", {{"Status", "Start"}});
        }
    }

    void ShowOrientationForm() {
        _orientationForm->SetActive(true);
        _ageForm->SetActive(false);
    }

    engine::Ref<engine::Node> _ageForm;
    engine::Ref<engine::Node> _orientationForm;
};

/// A strip of the ages 1 to 99 with a blank at each end, and one in between on which it starts.
class AgeGate final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("scroll", _scroll);
        fields.Required("meetAccept", _meetAccept);
        fields.Required("ageTextPrefab", _ageTextPrefab);
        fields.Required("acceptButton", _acceptButton);
        fields.Required("selectAgeAnimationSpeed", _selectAgeAnimationSpeed).Range(0.1f);
        fields.Required("selectedAgeFontSize", _selectedAgeFontSize);
        fields.Required("unselectedAgeFontSize", _unselectedAgeFontSize);
        fields.Required("selectedAgeColor", _selectedAgeColor);
        fields.Required("unselectedAgeColor", _unselectedAgeColor);
        fields.Operation("Accept", this, &AgeGate::Accept);
        fields.Operation("OpenPrivacy", this, &AgeGate::OpenPrivacy);
    }

    /// An age from 1 to 99.
    void ShowAge(int age) { ScrollToIndex(age < kStartIndex ? age : age + 1); }

    /// To the left for -1, to the right for 1.
    void Step(int direction) {
        // Counts from the label the strip is passing now, not from the target of a running scroll.
        // The limits keep the arrows off the two end blanks, but they may stop on the middle one.
        const int index = _currentAgeIndex + direction;
        if (index > 0 && index < kLastIndex) ScrollToIndex(index);
    }

private:
    static constexpr int kStartIndex = 14;
    static constexpr int kLastIndex = 101;

    // Indices run from 0 to 101. The blanks at 0, 14 and 101 stand for no age.
    static bool IsAcceptable(int index) { return index != 0 && index != kStartIndex && index != kLastIndex; }
    static int AgeAt(int index) { return index > kStartIndex ? index - 1 : index; }

    void OnCreate() override {
        engine::RectTransform& content = _scroll->content();
        for (int index = 0; index <= kLastIndex; ++index) {
            engine::Label& label = _ageTextPrefab.Instantiate(content.node());
            label.SetText(IsAcceptable(index) ? engine::ToText(AgeAt(index)) : "--");
            // The label has to be in the list before SetSelected, which looks it up by index.
            _labels.emplace_back(label);
            SetSelected(index, false);
        }
        const float spacing = _scroll->layoutGroup().settings().spacing;
        // One step of the strip, measured on the first label, so all labels must be equally wide.
        _elementWidthAndSpacing = _labels.front()->rect().wantedSize().x + spacing;
        // There is no gap after the last label. With labels 100 wide and a spacing of 20, a step
        // is 120 and the content is 120 * 102 - 20 = 12220 wide.
        content.SetSize(engine::Axis::Horizontal, _elementWidthAndSpacing * (kLastIndex + 1) - spacing);
    }

    void OnStart() override {
        // When a fling dies out between two labels, the strip settles on the nearest one.
        _scroll->onInertiaEnd.Connect(this, [this] { ScrollToIndex(_currentAgeIndex); });
        // A press takes the strip over, so a running snap must not keep moving it.
        _scroll->onPointerDown.Connect(this, [this](const engine::Pointer&) { _snap.Stop(); });
        _scroll->onContentPositionChanged.Connect(this, &AgeGate::FollowContent);
        _scroll->SetScrollAnchoredPosition(PositionOf(kStartIndex));
    }

    engine::Vec2 PositionOf(int index) const {
        // Index 1 sits at x = 0 and higher indices move the content left: with a step of 120,
        // index 14 is at -1560. The height is kept as it is.
        return {-_elementWidthAndSpacing * static_cast<float>(index - 1), _scroll->content().anchoredPosition().y};
    }

    void FollowContent() {
        // The inverse of PositionOf, rounded to the nearest label. With a step of 120, x = -1530
        // gives -12.75, rounded to -13, and so index 14.
        const int offset = engine::RoundToInt(_scroll->content().anchoredPosition().x / _elementWidthAndSpacing);
        // Dragging past either end gives an index outside the labels, which the clamp brings back
        // to 0 or 101.
        const int index = std::clamp(1 - offset, 0, kLastIndex);
        if (index == _currentAgeIndex) return;
        _acceptButton->SetInteractable(IsAcceptable(index));
        // The exchange stores the new index and hands back the old one, whose label loses its
        // highlight.
        SetSelected(std::exchange(_currentAgeIndex, index), false);
        SetSelected(index, true);
    }

    void SetSelected(int index, bool selected) {
        engine::Label& label = *_labels[static_cast<size_t>(index)];
        label.SetColor(selected ? _selectedAgeColor : _unselectedAgeColor);
        label.SetFontSize(selected ? _selectedAgeFontSize : _unselectedAgeFontSize);
    }

    void ScrollToIndex(int index) {
        // The old snap and the inertia both move the content, and would pull against the new
        // scroll.
        _snap.Stop();
        _scroll->CancelInertia();
        _snap = StartRoutine(ScrollTo(PositionOf(index)));
    }

    engine::Routine ScrollTo(engine::Vec2 target) {
        const engine::Vec2 start = _scroll->content().anchoredPosition();
        for (float progress = 0; progress < 1;) {
            _scroll->SetScrollAnchoredPosition(engine::Lerp(start, target, progress));
            co_await engine::NextFrame();
            // Real time is needed because MeetAccept sets the time scale to 0. A speed of 1 takes
            // about a second and 2 about half; a speed of 0 would never end the loop.
            progress += _selectAgeAnimationSpeed * engine::Time::realDelta();
        }
        // The loop leaves without drawing progress 1 or more, so the exact target is set here.
        _scroll->SetScrollAnchoredPosition(target);
    }

    void Accept() {
        // The index is not tested here: on the middle blank AgeAt would give 14. The button must
        // be off on blanks, which FollowContent sees to.
        _meetAccept->DoAcceptMeet(AgeAt(_currentAgeIndex));
        _acceptButton->SetInteractable(false);
    }

    void OpenPrivacy() { MeetWindow::OpenPrivacyPage(); }

    engine::Ref<ContentScroll> _scroll;
    engine::Ref<MeetAccept> _meetAccept;
    engine::Template<engine::Label> _ageTextPrefab;
    engine::Ref<engine::Button> _acceptButton;
    float _selectAgeAnimationSpeed = 1;
    float _selectedAgeFontSize = 0;
    float _unselectedAgeFontSize = 0;
    engine::Color _selectedAgeColor;
    engine::Color _unselectedAgeColor;

    std::vector<engine::Ref<engine::Label>> _labels;
    // Measured in OnCreate. Until then a value other than 0 keeps the division in FollowContent
    // defined.
    float _elementWidthAndSpacing = 1;
    // Differs from the starting index 14, so the first FollowContent there is not skipped as
    // unchanged.
    int _currentAgeIndex = 0;
    engine::RoutineHandle _snap;
};

/// An arrow of the picker. It acts on the press, not on the release.
template <int Direction>
class SelectAgeButton final : public engine::Component, public engine::IPointerHandler {
public:
    void Describe(engine::Fields& fields) override { fields.Required("ageGate", _ageGate); }

private:
    void OnPointerDown(const engine::Pointer&) override { _ageGate->Step(Direction); }

    engine::Ref<AgeGate> _ageGate;
};

/// Keeps a typed age within two digits, and turns the picker to it.
class MeetAgeController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("result", _result);
        fields.Required("ageGate", _ageGate);
    }

private:
    void OnCreate() override {
        _result->onChanged.Connect(this, [this](const std::string&) {
            CheckAge();
            // The text is parsed again because CheckAge may have replaced it: "150" becomes "99"
            // and turns the picker to index 100. An empty field or a 0 leaves the picker where it
            // is.
            if (const int age = engine::ParseInt(_result->text()).value_or(0); age > 0) _ageGate->ShowAge(age);
        });
        _result->onSelect.Connect(this, &MeetAgeController::OnSelect);
    }

    // Text that is no number is cleared, 100 and above becomes 99, and a negative number becomes
    // 1. A 0 is left standing.
    void CheckAge() {
        const std::optional<int> age = engine::ParseInt(_result->text());
        if (!age) {
            _result->SetText("");
        } else if (*age >= 100) {
            _result->SetText("99");
        } else if (*age < 0) {
            _result->SetText("1");
        }
    }

    void OnSelect() {
        // A field holding 0 or no number is emptied for typing, while an age such as 25 stays.
        if (engine::ParseInt(_result->text()).value_or(0) == 0) _result->SetText("");
    }

    engine::Ref<engine::TextField> _result;
    engine::Ref<AgeGate> _ageGate;
};

ENGINE_COMPONENT(MeetAccept);
ENGINE_COMPONENT(AgeGate);
// Both arrows come from one template, so each direction is registered under a name of its own.
ENGINE_COMPONENT_AS(SelectAgeButton<-1>, "SelectLeftAgeButtonAgeGate");
ENGINE_COMPONENT_AS(SelectAgeButton<1>, "SelectRightAgeButtonAgeGate");
ENGINE_COMPONENT(MeetAgeController);

}  // namespace

}  // namespace nebrix
