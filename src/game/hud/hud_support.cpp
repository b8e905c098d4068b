/*
 * Small helpers that give the match's screens the current mode, ready-made display texts and a
 * gated interstitial; they keep no state of their own.
 */
#include "game/hud/hud_support.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/services/ads/game_ads.h"
#include "game/ui/rate_us/rate_us_controller.h"

namespace nebrix {

GameModeTypes CurrentModeType() {
    return CurrentMode()->type();
}

std::string FormatClock(int seconds) {
    // Seconds are padded to two digits and minutes never roll over into hours: 125 gives "2:05"
    // and 3725 gives "62:05".
    return engine::Format("{0}:{1:00}", seconds / 60, seconds % 60);
}

std::string FormatPercent(float percent) {
    return engine::Format("{0:0.0}%", percent);
}

std::string FormatLevelName(std::string_view locationTerm, int level, int levelsCount) {
    return engine::Localization::Translate(locationTerm) + engine::Format(" {0}/{1}", level + 1, levelsCount);
}

void WriteLabel(const engine::Node& node, std::string_view text) {
    node.Require<engine::Label>().SetText(text);
}

void ShowInterstitialInMode(int interMode) {
    if (RSController::RSGetRemoteInt(RemoteKeysContainer::interMode) != interMode) return;
    // The score is reset only when TryShowInterstitial returns true, so a failed attempt leaves it
    // alone.
    if (GameADS::TryShowInterstitial()) RateUsController::SetRateUsScore(0);
}

}  // namespace nebrix
