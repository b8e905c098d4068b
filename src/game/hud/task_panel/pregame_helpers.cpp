// What a menu needs to show the task panel before a match.

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/host/screen.h"
#include "engine/tween/motions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/game_controller.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/hud/hud_support.h"
#include "game/hud/task_panel/pre_aftergame_ui_connector.h"
#include "game/progression/locations.h"
#include "game/progression/pre_level/next_level_info_context.h"
#include "game/progression/pre_level/next_level_info_menu.h"
#include "game/progression/store/maps_data_base.h"
#include "game/ui/tutorial/first_tutorial_handler.h"
#include "game/ui/tutorial/hints/tutorial_set_watcher.h"

namespace nebrix {

/// The menu's way to its pre-level form, which the map's link makes when it is first needed.
class PregameContext final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("pregameLink", _pregameLink); }

    NextLevelInfoMenu& GetPregame() { return _pregameLink->GetMenu(); }

private:
    engine::Ref<NextLevelInfoContext> _pregameLink;
};

/// Opens the pre-level form once behind the loading screen, so that it has been laid out and drawn before the player
/// first asks for it, closes it, and then uncovers the menu. The loading screen lingers a second and a half after a
/// scene arrives, so that this is over before it starts to fade.
class PregamePreloader final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("pregameContext", _pregameContext); }

private:
    static constexpr float kSwitchingSeconds = 0.5f;

    void OnStart() override { StartRoutine(Preload()); }

    engine::Routine Preload() {
        const engine::Ref<NextLevelInfoMenu> form(_pregameContext->GetPregame());
        const std::vector<engine::Ref<TutorialSetWatcher>> disableObjects = SetTutorialMarksAside(*form);
        form->Preload();
        co_await engine::RealSeconds(kSwitchingSeconds);
        form->CloseMenu();
        for (const auto& mark : disableObjects) {
            if (mark) mark->SetEnabled(true);
        }
        co_await engine::RealSeconds(kSwitchingSeconds);
        LoadScreenLink::HideCommand();
    }

    /// The tutorial's marks on the form would take this opening for the player's, and some show only once. They wait
    /// for the player's opening, while what they sit on, such as the mode's name and rules, is drawn with the rest.
    static std::vector<engine::Ref<TutorialSetWatcher>> SetTutorialMarksAside(NextLevelInfoMenu& form) {
        std::vector<engine::Ref<TutorialSetWatcher>> marks;
        for (auto* mark : form.node().GetAllInChildren<TutorialSetWatcher>(engine::Search::IncludeInactive)) {
            if (!mark->enabled()) continue;
            mark->SetEnabled(false);
            marks.emplace_back(*mark);
        }
        return marks;
    }

    engine::Ref<PregameContext> _pregameContext;
};

/// Names the level, in the colours of its location.
class PregameHeaderControl final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("preAftergameConnect", _preAftergameConnect);
        fields.Required("locationName", _locationName);
        fields.Required("pattern", _pattern);
        fields.Required("header", _header);
        fields.Required("shine", _shine);
        fields.Required("buttons", _buttons);
        fields.Required("icons", _icons);
    }

private:
    void OnEnable() override {
        using Track = FirstTutorialHandler;
        if (Track::IsOnTrack()) {
            Paint(GameController::LoadTutorialControllerFromResources().pregameParameters);
            _locationName->SetText(FormatLevelName("UI/Tutorial", Track::currentLevel(), Track::LEVELS_COUNT));
            return;
        }
        refactored::MapData& map = MapsDataBase::GetMap(_preAftergameConnect->selectedMap);
        if (map.gameController()) Paint(map.gameController()->pregameParameters);
        const std::string name =
            _preAftergameConnect->isSelectLastLevel ? map.sceneLocalizeName.value() : CurrentLocationName();
        _locationName->SetText(
            FormatLevelName("Locations/" + name, _preAftergameConnect->selectedLevel, map.levelsCount()));
    }

    static std::string CurrentLocationName() {
        std::string name = engine::ToText(ApplicationController::currentLocation);
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
        return name;
    }

    /// A location without a header of its own keeps the template's.
    void Paint(const PregameParameters& look) {
        if (!look.header) return;
        _header->SetSprite(look.header);
        _pattern->SetSprite(look.pattern);
        _pattern->SetColor(look.patternColor);
        _shine->SetColor(look.shineColor);
        _locationName->SetColor(look.nameColor);
        for (const auto& button : _buttons) button->SetColor(look.closeColor);
        for (const auto& icon : _icons) icon->SetColor(look.icoColor);
    }

    engine::Ref<PreAftergameUIConnector> _preAftergameConnect;
    engine::Ref<engine::Label> _locationName;
    engine::Ref<engine::Image> _pattern;
    engine::Ref<engine::Image> _header;
    engine::Ref<engine::Image> _shine;
    /// The close and information buttons, and their icons.
    std::vector<engine::Ref<engine::Image>> _buttons;
    std::vector<engine::Ref<engine::Image>> _icons;
};

/// Slides the form in from the side with its offers one after another, and then lets the play buttons rise from
/// below. Each comes to rest where the layout has put it, at every opening.
class PreAftergameMoveIn final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("form", _form);
        fields.Optional("iapBoosters", _iapBoosters);
        fields.Required("play", _play);
        fields.Optional("autoplay", _autoplay);
    }

private:
    static constexpr float kSlideSeconds = 0.5f;
    /// Off any screen, to the side or below.
    static constexpr float kAwayUnits = 2400;
    /// How far past its end an out-back swing goes, as a share of the way.
    static constexpr float kOutBackSwing = 0.1f;

    void OnEnable() override { StartRoutine(MoveIn()); }

    void OnDisable() override {
        for (const auto& [part, rest] : std::exchange(_rests, {})) {
            engine::Tween::KillAllOf(part->node());
            part->SetAnchoredPosition(rest);
        }
    }

    engine::Routine MoveIn() {
        // The preloader's opening, which nobody sees, stands at rest at once, so that all of the form is drawn.
        if (LoadScreenLink::IsVisible()) co_return;
        AudioSystem::Play(AudioSystem::ui().moveAftergame);
        float delay = 0;
        if (_iapBoosters) {
            for (engine::Node* offer : _iapBoosters->children())
                SlideIn(engine::RectTransform::Of(*offer), delay += 0.1f);
        }
        const engine::Vec2 below(0, -kAwayUnits);
        const engine::Vec2 autoplayRest = _autoplay ? SendAway(*_autoplay, below) : engine::Vec2{};
        const engine::Vec2 playRest = SendAway(*_play, below);
        co_await SlideIn(*_form, 0);
        if (_autoplay) Spring(_autoplay->MoveY(autoplayRest.y, kSlideSeconds), 0.2f);
        Spring(_play->MoveY(playRest.y, kSlideSeconds), 0.3f);
    }

    /// From the left. The swing past the end is cut down to the room that the screen leaves on the right, so that a
    /// form nearly as wide as the screen never leaves it.
    engine::Tween SlideIn(engine::RectTransform& part, float delay) {
        const float rest = SendAway(part, {-kAwayUnits, 0}).x;
        auto swing = std::make_shared<std::optional<float>>();
        const auto place = [part = engine::Ref<engine::RectTransform>(part), rest, swing](float way) {
            float x = rest - (1 - way) * kAwayUnits;
            if (way > 1) {
                if (!*swing) *swing = std::min(kAwayUnits, RoomOnTheRight(*part, rest) / kOutBackSwing);
                x = rest + (way - 1) * **swing;
            }
            part->SetAnchoredPosition({x, part->anchoredPosition().y});
        };
        return Spring(engine::Tween::Between(&part.node(), 0.f, 1.f, kSlideSeconds, place), delay);
    }

    /// In units, between the screen's right edge and the part's, or that of a child that sticks out of it such as a
    /// close button, when the part rests at `rest`.
    static float RoomOnTheRight(const engine::RectTransform& part, float rest) {
        const engine::Rect box = part.worldRect();
        float right = box.max.x;
        for (engine::Node* child : part.node().children()) {
            if (child->activeSelf()) right = std::max(right, engine::RectTransform::Of(*child).worldRect().max.x);
        }
        const float pixelsPerUnit = part.size().x > 0 ? box.width() / part.size().x : 1;
        const float rightAtRest = right + (rest - part.anchoredPosition().x) * pixelsPerUnit;
        return std::max(0.f, (static_cast<float>(engine::Screen::size().x) - rightAtRest) / pixelsPerUnit);
    }

    /// Moves a part away from its place, which it returns to at the latest when the form closes.
    engine::Vec2 SendAway(engine::RectTransform& part, engine::Vec2 offset) {
        const engine::Vec2 rest = part.anchoredPosition();
        _rests.emplace_back(part, rest);
        part.SetAnchoredPosition(rest + offset);
        return rest;
    }

    static engine::Tween Spring(const engine::Tween& slide, float delay) {
        return slide.Ease(engine::Ease::OutBack).Delay(delay).Unscaled();
    }

    engine::Ref<engine::RectTransform> _form;
    engine::Ref<engine::Node> _iapBoosters;
    engine::Ref<engine::RectTransform> _play;
    engine::Ref<engine::RectTransform> _autoplay;
    std::vector<std::pair<engine::Ref<engine::RectTransform>, engine::Vec2>> _rests;
};

/// Bumps its children, three at a time.
class ShowPregameBoosters final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("vibrato", _vibrato).Range(1); }

private:
    void OnEnable() override {
        for (int index = 0; engine::Node * child : node().children()) {
            const auto group = static_cast<float>(std::min(index++ / 3, 2));
            engine::PunchScale(*child, {0.1f, 0.1f, 0}, 0.3f, _vibrato)
                .Ease(engine::Ease::OutQuad)
                .Delay(0.3f + 0.1f * group)
                .Unscaled();
        }
    }

    int _vibrato = 10;
};

/// Names the current mode, if it is one of the first six.
class PregameSetModeDescription final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("modename", _modename); }

private:
    void OnStart() override {
        static constexpr std::string_view kTerms[] = {"Modes/Classic",     "Modes/Deathmatch", "Modes/RoyalBattle",
                                                      "Modes/Elimination", "Modes/Solo",       "Modes/Unlimited"};
        const auto code = static_cast<size_t>(CurrentModeType());
        if (code < std::size(kTerms)) _modename->SetTerm(kTerms[code]);
    }

    engine::Ref<engine::Label> _modename;
};

ENGINE_COMPONENT(PregameContext);
ENGINE_COMPONENT(PregamePreloader);
ENGINE_COMPONENT(PregameHeaderControl);
ENGINE_COMPONENT(PreAftergameMoveIn);
ENGINE_COMPONENT(ShowPregameBoosters);
ENGINE_COMPONENT(PregameSetModeDescription);

}  // namespace nebrix
