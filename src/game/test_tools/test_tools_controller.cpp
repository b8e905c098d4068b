/*
 * Keeps one set of test tools alive across scenes: a window opened by touch, a screenshot key, a
 * frame rate label and an on-screen log. TestToolsController creates the log and the label if the
 * debug settings ask for them, and registers itself in Kept() so that later copies remove
 * themselves. The other components then work on their own. DebugLogManager collects lines in a log
 * hook and writes them to its label in OnUpdate, with a mutex between the two.
 */
#include "game/test_tools/test_tools_controller.h"

#include <filesystem>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/host/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "game/core/containers/additional_settings_container.h"

namespace nebrix {
namespace {

using engine::Input;

/// File names are drawn below this.
constexpr int kShotNames = 9999999;
constexpr double kFpsPeriod = 0.5;

/// The one that came with the first visit of the start scene; later visits bring copies that go at once.
engine::Ref<TestToolsController>& Kept() {
    static engine::Ref<TestToolsController> kept;
    return kept;
}

void Keep(engine::Node& node) {
    node.KeepAcrossScenes();
}

}  // namespace

ENGINE_COMPONENT(TestToolsController);
ENGINE_COMPONENT(TakeScreeenshot);
ENGINE_COMPONENT(FpsCounter);
ENGINE_COMPONENT(DebugLogManager);

void TestToolsController::Describe(engine::Fields& fields) {
    fields.Required("debugLogManager", _debugLogManager);
    fields.Required("fpsLabel", _fpsLabel);
    fields.Required("testToolsWindow", _testToolsWindow);
}

void TestToolsController::ShowWindow() {
    _testToolsWindow.GetInstance().Show();
}

void TestToolsController::OnStart() {
    if (Kept() && Kept().get() != this) return node().Destroy();
    // Done before the switch is tested, so the log and the frame counter can be on while the test
    // tools are off.
    CreateDebugViews();
    if (!AdditionalSettingsContainer::LoadFromResources().debug.isTestToolsEnabled) return node().Destroy();
    Kept() = this;
    Keep(node());
}

void TestToolsController::OnUpdate() {
    if (Input::touchCount() >= kTouchesToOpen) ShowWindow();
}

void TestToolsController::OnDestroy() {
    // Copies that remove themselves pass through here too, and must not clear the reference to the
    // kept one.
    if (Kept().get() == this) Kept() = nullptr;
}

void TestToolsController::CreateDebugViews() const {
    // Later visits of the start scene find them kept from the first.
    const DebugSettings& debug = AdditionalSettingsContainer::LoadFromResources().debug;
    if (debug.isDebugLogManagerEnabled && !engine::World::Find<DebugLogManager>()) Keep(_debugLogManager.Instantiate());
    if (debug.isFpsCounterEnabled && !engine::World::Find<FpsCounter>()) Keep(_fpsLabel.Instantiate());
}

std::string TakeScreeenshot::Take() {
    const std::filesystem::path folder = engine::Folders::desktop();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / fmt::format("{}.png", engine::Looks().Range(0, kShotNames));
    engine::Renderer::Capture(kScale).SavePng(file.string());
    engine::Log::Info("Screenshot {}", file.string());
    return file.string();
}

void TakeScreeenshot::OnUpdate() {
    // A capital S that goes into a text field is no request.
    if (engine::TextField::focused() || !Input::IsHeld(engine::Key::Shift) || !Input::WasPressed(engine::Key::S))
        return;
    Take();
}

void FpsCounter::Describe(engine::Fields& fields) {
    fields.Required("label", _label);
}

void FpsCounter::OnUpdate() {
    ++_frames;
    const double now = engine::Time::realNow();
    // Zero means that no period has begun yet.
    if (_since == 0) _since = now;
    if (now - _since < kFpsPeriod) return;
    // Divides by the time that really passed: 30 frames in 0.5 s give 60, and 20 frames in 0.8 s
    // give 25.
    _label->SetPlainText(fmt::format("{:.0f} FPS", _frames / (now - _since)));
    _frames = 0;
    _since = now;
}

void DebugLogManager::Describe(engine::Fields& fields) {
    fields.Required("console", _console);
    fields.Required("lines", _lines);
    fields.Operation("Toggle", this, &DebugLogManager::Toggle);
}

void DebugLogManager::Toggle() {
    // Lines are collected while the console is hidden too, since the hook stays in place.
    _console->SetActive(!_console->activeSelf());
}

void DebugLogManager::OnCreate() {
    _hook = engine::Log::AddHook([this](engine::LogLevel level, std::string_view message) {
        // Indexed by the numeric level, so a level beyond 2 would need a colour of its own here.
        // Escaping keeps tags inside a message from being read as markup.
        constexpr std::string_view kColours[] = {"FFFFFF", "FFDC55", "FF7D8A"};
        Hear(fmt::format("<color=#{}>{}</color>", kColours[static_cast<int>(level)], engine::EscapeMarkup(message)));
    });
}

void DebugLogManager::OnDestroy() {
    // The hook captures this, so it must not outlive the component.
    engine::Log::RemoveHook(_hook);
}

void DebugLogManager::Hear(std::string line) {
    // Code under this lock must not log: a message leads back into Hear, which would ask for the
    // same lock.
    const std::lock_guard lock(_mutex);
    _heard.push_back(std::move(line));
    // One line comes in per call, so dropping one is enough to keep the limit.
    if (_heard.size() > kShownLines) _heard.pop_front();
    _isChanged = true;
}

void DebugLogManager::OnUpdate() {
    const std::lock_guard lock(_mutex);
    // Clears the flag as it reads it, so the lines are joined again only after something new was
    // heard.
    if (!std::exchange(_isChanged, false)) return;
    _lines->SetText(fmt::format("{}", fmt::join(_heard, "<br>")));
}

}  // namespace nebrix
