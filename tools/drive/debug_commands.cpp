// The general settings' debug switches, as a build for developers would ship them.

#include "drive/command.h"
#include "game/core/containers/additional_settings_container.h"

namespace drive {
namespace {

// Returns a reference into the settings that LoadFromResources hands out, so the caller's
// assignment changes them directly. Names must match exactly, case included.
bool& Switch(const std::string& name) {
    nebrix::DebugSettings& debug = nebrix::AdditionalSettingsContainer::LoadFromResources().debug;
    if (name == "isTestToolsEnabled") return debug.isTestToolsEnabled;
    if (name == "isFpsCounterEnabled") return debug.isFpsCounterEnabled;
    if (name == "isDebugLogManagerEnabled") return debug.isDebugLogManagerEnabled;
    if (name == "isInfiniteSpins") return debug.isInfiniteSpins;
    throw Failure(fmt::format("there is no debug switch \"{}\"", name));
}

void SetDebugSwitch(Words& words, Json&) {
    bool& value = Switch(words.Text());
    const std::string state = words.Text();
    // Checked before the write, so "debug isInfiniteSpins yes" fails and leaves the switch as it
    // was.
    if (state != "on" && state != "off") throw Failure("a debug switch is on or off");
    value = state == "on";
}

// Lasting, so that a restart or kill does not lose the switch.
const Command kDebug("debug", SetDebugSwitch, Command::Lasting);

}  // namespace
}  // namespace drive
