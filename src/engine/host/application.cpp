/*
 * Drives the program frame by frame: RunFrame calls the engine's systems in one fixed order, and
 * Shutdown takes the run apart so that another can start in the same process. Within a frame,
 * input comes before physics, physics before updates, and layout and drawing after them, so each
 * stage works on what the earlier ones left. The small run state kept here holds the requests to
 * pause or quit and the frame rate.
 */
#include "engine/host/application.h"

#include "engine/audio/audio.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "engine/host/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

struct RunState {
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool paused = false;
};

constinit RunState runState;
constinit int shutdownCount = 0;

void HandleInput() {
    Input::BeginFrame();
    Interface::DispatchInput();
}

void StepPhysics() {
    // Runs as many steps as the frame's time calls for, perhaps none; the interpolation still
    // follows once in each frame.
    while (Time::NextPhysicsStep()) {
        Physics::BeginStep();
        Lifecycle::PhysicsStep();
        Physics::Step();
        Runner::ResumeAfterPhysicsStep();
        Lifecycle::StartNewComponents();
    }
    Physics::Interpolate();
}

void Update() {
    Lifecycle::Update();
    Tween::AdvanceAll();
    Runner::ResumeAfterUpdate();
    // Components made by updates, tweens or routines are started here, ahead of the late update.
    Lifecycle::StartNewComponents();
    Lifecycle::LateUpdate();
}

void Present(Drawing drawing) {
    Interface::UpdateLayout();
    if (drawing == Drawing::On) Renderer::DrawFrame();
}

}  // namespace

std::string_view Application::version() {
    return NEBRIX_VERSION;
}

void Application::RunFrame(double seconds, Drawing drawing) {
    Time::BeginFrame(seconds, !World::IsHeld());
    Workers::Deliver();
    Scenes::ActivateReadyLoad();
    HandleInput();
    Lifecycle::StartNewComponents();
    StepPhysics();
    Update();
    Present(drawing);
    Runner::ResumeAtEndOfFrame();
    Lifecycle::Sweep();
    Audio::Update();
    onSettled().Emit();
}

int Application::targetFrameRate() {
    return runState.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    runState.targetFrameRate = std::max(framesPerSecond, 1);
}

void Application::RequestQuit() {
    runState.quitRequested = true;
}

bool Application::IsQuitRequested() {
    return runState.quitRequested;
}

Signal<>& Application::onSettled() {
    static Signal<> signal;
    return signal;
}

Signal<>& Application::onQuit() {
    static Signal<> signal;
    return signal;
}

Signal<>& Application::onRunEnded() {
    static Signal<> signal;
    return signal;
}

void Application::SetPaused(bool paused) {
    // The exchange returns the former state, so setting the same state again notifies nobody.
    if (std::exchange(runState.paused, paused) == paused) return;
    Input::ReleaseAll();
    Audio::SetPaused(paused);
    Lifecycle::NotifyPause(paused);
    onSettled().Emit();
}

bool Application::IsPaused() {
    return runState.paused;
}

void Application::Shutdown() {
    Lifecycle::NotifyQuit();
    onQuit().Emit();
    // The scene is destroyed and swept before the persistent nodes are touched, so its nodes can
    // still count on those while they go.
    for (Node* root : {&World::scene(), &World::persistent()}) {
        root->DestroyChildren();
        Lifecycle::Sweep();
    }
    Runner::StopAll();
    Tween::KillAll();
    Workers::DrainAndForget();
    Audio::Close();
    onSettled().Emit();
    // The target frame rate is left alone and carries over to the next run.
    runState.quitRequested = runState.paused = false;
    Input::Restart();
    onRunEnded().Emit();
    // Counted last, so that UntilShutdown values are still this run's while the listeners above
    // are called.
    ++shutdownCount;
}

int Application::shutdowns() {
    return shutdownCount;
}

RunObject::RunObject() {
    Application::onQuit().Connect(this, [this] { Retire(); });
}

}  // namespace engine
