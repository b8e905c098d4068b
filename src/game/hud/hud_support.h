#pragma once

#include <string>

#include "game/match/modes/game_mode_types.h"

namespace engine {
class Node;
}

// What the match's screens all ask.
namespace nebrix {

GameModeTypes CurrentModeType();

/// "m:ss".
std::string FormatClock(int seconds);
/// "12.5%".
std::string FormatPercent(float percent);
/// "Farm 3/15" for the level of index 2.
std::string FormatLevelName(std::string_view locationTerm, int level, int levelsCount);

/// The Label on this node shows the text.
void WriteLabel(const engine::Node& node, std::string_view text);

/// Shows an interstitial if the remote `interMode` is this one, and then holds the rating prompt back.
void ShowInterstitialInMode(int interMode);

}  // namespace nebrix
