// `monkey COUNT`: random input, to find errors and screens that cannot be left.

#include <fmt/format.h>

#include <set>

#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/screen_reader.h"
#include "drive/session.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace drive {
namespace {

using engine::Input;
using engine::Key;

constexpr double kDeadEndSeconds = 60;
// While this form shows, the monkey makes no blind gestures and leaves out the control named
// "Quit".
constexpr std::string_view kQuitForm = "QuitForm";

/// What is on screen, without its digits: a ticking clock is no way out.
std::string Fingerprint() {
    // Joins the scene's name, the texts and the names of the controls. "Time 01:59" and "Time
    // 01:58" both become "Time :", so a countdown leaves the print as it was.
    const ScreenReader screen;
    std::string print(engine::Scenes::NameOf(engine::Scenes::currentIndex()));
    for (const Json& text : screen.DescribeTexts()) print += text["text"].get<std::string>();
    for (const ScreenReader::Reachable& control : screen.Controls()) print += control.shown->node->name();
    std::erase_if(print, [](char c) { return c >= '0' && c <= '9'; });
    return print;
}

class Monkey {
public:
    void Act() {
        struct Choice {
            int percent;
            void (Monkey::*act)();
        };
        // The shares must add up to 100. Each is taken off the roll until it drops below zero: 70
        // goes to 12, then 4, then -8, which is a swipe.
        static constexpr Choice kChoices[] = {
            {58, &Monkey::TapControl}, {8, &Monkey::TapAnywhere}, {12, &Monkey::Swipe},   {8, &Monkey::PressKey},
            {2, &Monkey::Type},        {10, &Monkey::Wait},       {2, &Monkey::JumpClock}};
        int roll = _random.Range(0, 100);
        for (const Choice& choice : kChoices) {
            roll -= choice.percent;
            if (roll < 0) return (this->*choice.act)();
        }
    }

private:
    engine::Vec2 AnyPoint() {
        // Braces evaluate from left to right, so x is drawn before y and a seed repeats the same
        // points.
        return engine::Vec2{_random.Value(), _random.Value()} * engine::Vec2(engine::Screen::size());
    }

    void TapControl() {
        std::vector<engine::Vec2> points;
        const ScreenReader screen;
        for (const auto& [shown, point] : screen.Controls()) {
            // Only the confirming control is dropped; the form's other controls stay in the
            // choice, so the monkey can still leave it.
            const bool quits = shown->node->name() == "Quit" && screen.Shows(kQuitForm);
            if (!quits) points.push_back(point);
        }
        if (!points.empty()) TapAt(_random.Pick(points));
        RunSeconds(_random.Range(0.f, 0.3f));
    }

    // A blind gesture could confirm quitting.
    void TapAnywhere() {
        if (!ScreenReader().Shows(kQuitForm)) TapAt(AnyPoint());
    }

    void Swipe() {
        // Drawn as a statement of its own, since the order in which arguments are evaluated is not
        // fixed and would change what a seed produces.
        const engine::Vec2 from = AnyPoint();
        if (!ScreenReader().Shows(kQuitForm)) Drag(from, AnyPoint());
    }

    void PressKey() {
        // Escape fills three of the nine places, so a third of the key presses try to back out of
        // a screen.
        static constexpr std::array kKeys{Key::Escape, Key::Escape, Key::Escape, Key::Enter, Key::Backspace,
                                          Key::Left,   Key::Right,  Key::Up,     Key::Down};
        const Key key = _random.Pick(kKeys);
        Input::SendKey(key, true);
        RunSeconds(_random.Range(0.05f, 0.4f));
        // The key stays down for the time above, and the frame after the release lets the game
        // notice it.
        Input::SendKey(key, false);
        RunFrame();
    }

    void Type() {
        // Includes an unclosed tag, braces, Cyrillic, an emoji and a lone space, to try how the
        // game's text fields cope.
        static constexpr std::array kTexts{"Bo", "<size=", "{$}", "Жук", "🍩", " "};
        Input::SendText(_random.Pick(kTexts));
        RunFrame();
    }

    void Wait() { RunSeconds(_random.Range(0.1f, 2.f)); }

    void JumpClock() {
        // In minutes, from one minute to nine days ahead, and also back by half an hour or a day.
        static constexpr std::array kMinutes{1, 20, 70, 24 * 60, 9 * 24 * 60, -30, -24 * 60};
        engine::Clock::Set(engine::Clock::Now() + engine::TimeSpan::FromSeconds(60. * _random.Pick(kMinutes)));
        RunFrame();
    }

    /// Its own stream, so that the game's dice are left alone.
    engine::Random _random{options().seed + static_cast<uint64_t>(engine::Time::frame())};
};

const Command kMonkey("monkey", [](Words& words, Json& answer) {
    const int count = words.Integer();
    RunFrame();
    // The generator is seeded from the seed option plus the frame number, so a later `monkey` in
    // the same session starts from another seed.
    Monkey monkey;
    std::set<std::string> scenes;
    std::string screen;
    double changedAt = 0;
    for (int input = 1; input <= count; ++input) {
        monkey.Act();
        scenes.emplace(engine::Scenes::NameOf(engine::Scenes::currentIndex()));
        // `screen` starts empty, so the first print sets `changedAt`. A dead end is looked for
        // only after an input, and needs over 60 seconds with the same print.
        if (std::string now = Fingerprint(); now != screen) {
            screen = std::move(now);
            changedAt = engine::Time::realNow();
        } else if (engine::Time::realNow() - changedAt > kDeadEndSeconds) {
            throw Failure(fmt::format("dead end: at input {} nothing has changed for a minute", input));
        }
    }
    answer["scenes"] = scenes;
});

}  // namespace
}  // namespace drive
