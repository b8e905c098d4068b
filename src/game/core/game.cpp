/*
 * Runs the launch steps in order: log level, language, crash reports, the notice about save
 * problems, and last the loading scene, so that the scene is requested with the others already
 * called.
 */
#include "game/core/game.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/scenes/build_scenes.h"
#include "game/core/windows/save_problem_notice.h"
#include "game/services/analytics/game_crash_reports.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

void RememberLanguage() {
    static constexpr std::string_view kLanguageKey = "Language";
    // Localization gets the stored code and a callback that stores a new one, which keeps the
    // preference key in this one place.
    engine::Localization::Remember(platform::Prefs().GetString(kLanguageKey),
                                   [](const std::string& code) { platform::Prefs().SetString(kLanguageKey, code); });
}

}  // namespace

void Launch() {
    // Comes first so that the later steps log at the chosen level.
    engine::Log::SetVerbose(AdditionalSettingsContainer::LoadFromResources().debug.isTestToolsEnabled);
    RememberLanguage();
    GameCrashReports::StartInit();
    SaveProblemNotice::Create();
    engine::Scenes::Load(BuildIndex(BuildScenes::Loading));
}

}  // namespace nebrix
