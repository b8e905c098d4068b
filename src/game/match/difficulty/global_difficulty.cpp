/*
 * Turns the result of each story match into a score and moves the stored global level by it.
 * PrepareScores opens a fresh outcome when a match is set up, PlayerWasEaten marks it during play,
 * and UpdateScores completes it at the end. AddScores then compares the running total with the
 * design thresholds, and if the level would stay put, DifficultyComfortZone may still raise it.
 * Level and score are both written to preferences, so they carry over between sessions.
 */
#include "game/match/difficulty/global_difficulty.h"

#include <algorithm>

#include "engine/base/random.h"
#include "game/core/state/local_information.h"
#include "game/match/difficulty/game_difficulty.h"
#include "game/match/difficulty/match_class.h"
#include "game/match/flow/game_manager.h"
#include "game/match/holes/player_control.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

struct GlobalDifficultyPrefs {
    static constexpr std::string_view kLevel = "GlobalDifficultyLevel";
    static constexpr std::string_view kScores = "GlobalDifficultyScores";
};

struct DifficultyComfortZonePrefs {
    static constexpr std::string_view kChance = "DifficultyComfortZone_ChanceToIncreaseLevel";
    static constexpr std::string_view kIncreases = "DifficultyComfortZone_CountOfLevelIncreases";
};

int ClampLevel(int level) {
    return std::clamp(level, 0, GameDifficulty::MAX_LEVEL_INDEX);
}

bool IsFirstTaskFinished() {
    return TaskDataExtension::IsFinishedTask(MapsDataBase::GetTask(0));
}

// The player's own entry is left out of the search for the best. With 40 kills against bots with
// 12 and 8 the lead is 28; it is negative when a bot has more, and 0 when the table holds no one
// else.
int KillsLead() {
    const engine::Ref<IEatable> player = LocalInformation::player;
    std::optional<int> best;
    for (const auto& [hole, kills] : LocalInformation::enemiesKills) {
        if (hole != player) best = std::max(best.value_or(0), kills);
    }
    return best ? LocalInformation::enemiesKills.at(player) - *best : 0;
}

}  // namespace

// Each failed roll stores twice the chance: 1, 2, 4 and so on up to 64. After seven failures it
// stands at 128, above any roll, so the eighth try succeeds. A success puts it back to 1.
std::optional<int> DifficultyComfortZone::TryIncreaseLevel() {
    using Keys = DifficultyComfortZonePrefs;
    const int chanceToIncreaseLevel = Prefs().GetInt(Keys::kChance, 1);
    if (engine::Dice().Range(0, 100) >= chanceToIncreaseLevel) {
        Prefs().SetInt(Keys::kChance, chanceToIncreaseLevel * 2);
        return std::nullopt;
    }
    const int countOfLevelIncreases = Prefs().GetInt(Keys::kIncreases);
    Prefs().SetInt(Keys::kChance, 1);
    Prefs().SetInt(Keys::kIncreases, countOfLevelIncreases + 1);
    // Uses the count from before this increase, so counts 0, 1, 2, 3 give steps of 2, 1, 1, 2.
    return countOfLevelIncreases % 3 == 0 ? 2 : 1;
}

// A first task already finished before the match earns nothing, and an empty place fails each
// comparison and adds 0. Finishing the task in a match with bots, in first place and 35 kills
// ahead, gives 5 + 4 + 5 = 14.
int MatchOutcome::Scores() const {
    const int forDeath = playerWasEaten ? -6 : 0;
    const int forGoal = !isFirstTaskFinished ? -20 : wasFirstTaskCompleted ? 0 : isSolo ? 10 : 5;
    const int forPlace = place >= 3 ? -14 : place == 2 ? -4 : place == 1 ? 4 : 0;
    const int forKills = killsLead >= 50 ? 11 : killsLead >= 30 ? 5 : killsLead >= 10 ? 1 : 0;
    return forDeath + forGoal + forPlace + forKills;
}

// The stored level is clamped because it serves as a row index; the design's start level applies
// when none is stored. The design is held by reference and must outlive this object.
GlobalDifficulty::GlobalDifficulty(const DifficultyBase& design)
    : _design(design),
      _levelIndex(ClampLevel(Prefs().GetInt(GlobalDifficultyPrefs::kLevel, design.startGlobalLevelIndex))),
      _scores(Prefs().GetInt(GlobalDifficultyPrefs::kScores)) {
    PlayerControl::wasEaten().Connect(this, &GlobalDifficulty::PlayerWasEaten);
    GameManager::gameInited.Connect(this, &GlobalDifficulty::PrepareScores);
    GameManager::gameEnd.Connect(this, &GlobalDifficulty::UpdateScores);
}

void GlobalDifficulty::SetLevel(int level) {
    _levelIndex = level;
    Prefs().SetInt(GlobalDifficultyPrefs::kLevel, level);
}

void GlobalDifficulty::AddScores(int scores) {
    _scores += scores;
    int level = CalculateLevel();
    // At the top level there is nowhere to rise, so no roll is spent there.
    if (level == _levelIndex && level < GameDifficulty::MAX_LEVEL_INDEX) {
        if (const std::optional<int> levelDelta = DifficultyComfortZone::TryIncreaseLevel()) {
            // Emitted before the level changes, so listeners get the one being left. The step is
            // clamped after that: 7 + 2 becomes 8.
            comfortZoneLeaved.Emit(level);
            level = ClampLevel(level + *levelDelta);
        }
    }
    // Points gathered on one level do not count towards leaving the next.
    if (level != _levelIndex) _scores = 0;
    SetLevel(level);
    Prefs().SetInt(GlobalDifficultyPrefs::kScores, _scores);
}

void GlobalDifficulty::PrepareScores() {
    // Assigning a whole new outcome also clears the eaten flag and the place of the match before.
    // The task is read now so that UpdateScores can tell whether this match finished it.
    if (MatchClass::Current().isStory) _outcome = {.wasFirstTaskCompleted = IsFirstTaskFinished()};
}

void GlobalDifficulty::UpdateScores() {
    const MatchClass match = MatchClass::Current();
    if (!match.isStory) return;
    _outcome.isFirstTaskFinished = IsFirstTaskFinished();
    _outcome.isSolo = match.isSolo;
    if (match.hasBots) _outcome.place = GameControllerInstance::GetLocalPlayerPlace();
    if (match.hasManyEatableBots) _outcome.killsLead = KillsLead();
    AddScores(_outcome.Scores());
}

// The double threshold is tested before the single one, since a score low enough for it passes
// both. With thresholds of -30 and -15, a score of -32 drops two levels and -20 drops one.
int GlobalDifficulty::CalculateLevel() const {
    if (_scores >= _design.levelIncreaseScores) return ClampLevel(_levelIndex + 1);
    if (_scores <= _design.levelDoubleDecreaseScores) return ClampLevel(_levelIndex - 2);
    if (_scores <= _design.levelDecreaseScores) return ClampLevel(_levelIndex - 1);
    return _levelIndex;
}

}  // namespace nebrix
