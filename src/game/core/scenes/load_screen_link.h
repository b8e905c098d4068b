#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace nebrix {

class ScenesLoader;

/// The way to the loading screen of whichever scene is running. While no scene has one, the latest request waits for
/// the next. A screen that nobody hides goes away after a minute.
class LoadScreenLink {
public:
    /// These start at once and run in real time; `co_await` the result to wait until the screen is shown or hidden.
    static engine::RoutineHandle ShowCommand(bool isNeedAdvice);
    static engine::RoutineHandle HideCommand();

    /// These only wait, and then call.
    static engine::Routine WaitShowing(std::function<void()> then = {});
    static engine::Routine WaitHiding(std::function<void()> then = {});
    /// The screen is shown, or fading in or out.
    static bool IsVisible();

    // For the ScenesLoader.
    static void ConnectLoader(ScenesLoader& loader);
    static void DisconnectLoader();
};

}  // namespace nebrix
