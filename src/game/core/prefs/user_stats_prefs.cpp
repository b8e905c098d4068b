/*
 * Answers two questions about a new player from flags stored in the negative, so that a new
 * installation, with neither key, gets true.
 */
#include "game/core/prefs/user_stats_prefs.h"

#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

constexpr std::string_view kIsNotFirstGame = "IsNotFirstGame";
constexpr std::string_view kIsFirstLoaded = "IsFirstLoaded";

}  // namespace

bool UserStatsPrefs::IsFirstGame() {
    return !Prefs().GetBool(kIsNotFirstGame);
}

void UserStatsPrefs::SetIsFirstGame(bool first) {
    Prefs().SetBool(kIsNotFirstGame, !first);
}

// Once SaveIsFirstLoad has stored true, this returns false.
bool UserStatsPrefs::LoadIsFirstLoad() {
    return !Prefs().GetBool(kIsFirstLoaded);
}

void UserStatsPrefs::SaveIsFirstLoad() {
    Prefs().SetBool(kIsFirstLoaded, true);
}

}  // namespace nebrix
