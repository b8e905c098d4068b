/*
 * Turns drawing on for later frames, and saves the renderer's picture with its drawing counts.
 */
#include "drive/command.h"
#include "drive/session.h"
#include "engine/render/renderer.h"

namespace drive {
namespace {

const Command kRender("render", [](Words&, Json&) { DrawEveryFrame(); });

const Command kShot("shot", [](Words& words, Json& answer) {
    const std::string file = words.Text();
    // Gives a capture something to show; a booted game is not moved on.
    if (!IsBooted()) RunFrame();
    engine::Renderer::Capture().SavePng(file);
    answer["triangles"] = engine::Renderer::stats().triangles;
    answer["drawCalls"] = engine::Renderer::stats().drawCalls;
});

}  // namespace
}  // namespace drive
