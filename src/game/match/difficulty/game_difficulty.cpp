/*
 * Ties the design data, the two difficulty trackers and their analytics into one set of parts
 * behind static calls. The first call to parts() loads the data and builds the trackers, whose
 * constructors connect them to match signals. From then on the global level moves by those
 * signals, and the getters use it to pick a row.
 */
#include "game/match/difficulty/game_difficulty.h"

#include "engine/data/asset.h"
#include "engine/host/application.h"
#include "game/match/difficulty/global_difficulty.h"
#include "game/match/difficulty/local_difficulty.h"
#include "game/match/flow/game_manager.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

/// Counts, for each global level, the story levels done on it and the times that it was left by chance.
class GameDifficultyAnalytics final : public engine::RunObject {
public:
    GameDifficultyAnalytics() {
        GameManager::nextLevelOpened.Connect(this, &GameDifficultyAnalytics::DoneLevel);
        GlobalDifficulty::comfortZoneLeaved.Connect(this, &GameDifficultyAnalytics::ComfortZoneLeaved);
    }

private:
    void DoneLevel() {
        Count("DifficultyLevel", "_LEVELS_DONE_ON_DIFFICULTY_LEVEL_COUNT", GameDifficulty::globalLevelIndex());
    }
    // Takes the level from the signal, which carries the one being left.
    void ComfortZoneLeaved(int level) {
        Count("ComfortZoneLeave", "_COMFORT_ZONE_LEAVE_ON_DIFFICULTY_LEVEL_COUNT", level);
    }

    // The stored key uses the index from 0 and the event counts levels from 1: index 4 ends the
    // key in "_4" and is sent as "5" with the new count.
    static void Count(const std::string& event, std::string_view keyPrefix, int level) {
        const std::string key = engine::Format("{0}_{1}", keyPrefix, level);
        const int count = platform::Prefs().GetInt(key) + 1;
        platform::Prefs().SetInt(key, count);
        BaseAnalyticsController::SendCustom(event, {{std::to_string(level + 1), std::to_string(count)}});
    }
};

// Members are built in this order, and global needs design, so design must stay above it.
struct Parts {
    const DifficultyBase& design = engine::LoadAsset<DifficultyBase>("Difficulty/DifficultyBase");
    LocalDifficulty local;
    GlobalDifficulty global{design};
    GameDifficultyAnalytics analytics;
};

Parts& parts() {
    static engine::UntilShutdown<Parts> parts;
    return parts.Get();
}

}  // namespace

// Called for its side effect: building the parts is what connects the signals.
void GameDifficulty::Initialize() {
    parts();
}

int GameDifficulty::globalLevelIndex() {
    return parts().global.levelIndex();
}

// Returns a copy of the row, so a later change of level does not alter what the caller holds.
LocalDifficultyParameters GameDifficulty::GetCurrentLocalParameters() {
    return parts().design.localDifficultyParameters.at(static_cast<size_t>(globalLevelIndex()));
}

GlobalDifficultyParameters GameDifficulty::GetCurrentGlobalParameters() {
    return parts().design.globalDifficultyParameters.at(static_cast<size_t>(globalLevelIndex()));
}

void GameDifficulty::TestToolsSetDifficultyLevel(int level) {
    parts().global.SetLevel(level);
}

}  // namespace nebrix
