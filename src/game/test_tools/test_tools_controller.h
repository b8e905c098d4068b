#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/services/soft_link.h"
#include "game/test_tools/test_tools_window.h"

namespace engine {
class Label;
}

namespace nebrix {

/// Opens the developer panel when more than three fingers touch the screen. The general settings' debug switches
/// decide whether it exists at all, and add the log console and the frame-rate label. It comes with the start
/// scene and then stays, because its tools act on the map and in matches too.
class TestToolsController final : public engine::Component {
public:
    static constexpr int kTouchesToOpen = 4;

    void Describe(engine::Fields& fields) override;

    /// Makes the window on first use.
    void ShowWindow();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// Once, whatever the panel's switch.
    void CreateDebugViews() const;

    engine::Template<> _debugLogManager;
    engine::Template<> _fpsLabel;
    SoftLink<TestToolsWindow> _testToolsWindow;
};

/// Shift and S save a picture of the screen, at four times its resolution, on the desktop.
class TakeScreeenshot final : public engine::Component {
public:
    static constexpr int kScale = 4;

    /// Returns the file.
    static std::string Take();

private:
    void OnUpdate() override;
};

/// Frames per second of real time, counted over half a second.
class FpsCounter final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnUpdate() override;

    engine::Ref<engine::Label> _label;
    int _frames = 0;
    double _since = 0;
};

/// The latest lines of the log, on the screen; its button folds it away.
class DebugLogManager final : public engine::Component {
public:
    static constexpr size_t kShownLines = 14;

    void Describe(engine::Fields& fields) override;
    void Toggle();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Hear(std::string line);

    engine::Ref<engine::Node> _console;
    engine::Ref<engine::Label> _lines;
    int _hook = -1;
    /// Any thread may log.
    std::mutex _mutex;
    std::deque<std::string> _heard;
    bool _isChanged = false;
};

}  // namespace nebrix
