#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

// Every test is a start of the game of its own, ended by a shutdown, also when they all run in one process. It has an
// empty save folder, a 540x960 screen, a fixed seed, a clock that starts at 2027-01-04T10:00:00, and workers in
// lockstep. It fails if an error is logged that it did not announce.
namespace harness {

/// Frames of 1/60 s, not drawn.
void RunFrames(int count = 1);
void RunSeconds(float seconds);
/// Runs frames until the condition holds; false when it still does not after so many seconds.
bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

/// Builds a node from YAML and brings it to life in the scene.
engine::Node& Spawn(std::string_view yaml);

/// Lays tests/fixtures/<name>/ over data/. Call before anything reads design data.
void UseFixture(std::string_view name);
/// Writes one design-data file for this test alone: `AddDataFile("templates/row", "name: Row")`.
void AddDataFile(std::string_view path, std::string_view yaml);

/// Announces that an error containing this text will be logged; the test fails if none is.
void ExpectError(std::string text);

}  // namespace harness
