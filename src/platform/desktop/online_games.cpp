/*
 * Stands in for an online games service: it signs the player in, keeps scores and achievement
 * progress in the service state, and lists them on sheets. The sign-in lives in the session, while
 * the scores, the progress and the mark of an earlier sign-in are stored. Activate has to come
 * before a sign-in can succeed, and reports made while signed out are dropped. The titles and
 * icons on the sheets come from the catalogue asset, matched to the stored numbers by id.
 */
#include "platform/online_games.h"

#include "engine/base/text_format.h"
#include "engine/data/asset.h"
#include "engine/host/application.h"
#include "platform/desktop/record_sheet.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

using desktop::RecordSheet;
using desktop::ServiceState;

/// What the stand-in service shows for each id.
struct OnlineGamesCatalogue final : engine::Record {
    struct Entry {
        engine::Term title;
        engine::Sprite icon;
        /// How many increments complete an achievement.
        int steps = 1;
        // With goals, one entry stands for several achievements: goals 10 and 50 under the id
        // "wins" are stored and shown as "wins_10" and "wins_50".
        std::vector<int> goals;

        void Describe(engine::Fields& fields) {
            fields.Required("title", title);
            fields.Required("icon", icon);
            // The lower bound matters, because ProgressOf divides by this number.
            fields.Optional("steps", steps).Range(1);
            fields.Optional("goals", goals).Range(1);
        }
    };

    static const OnlineGamesCatalogue& Get() { return engine::LoadAsset<OnlineGamesCatalogue>("Platform/OnlineGames"); }

    void Describe(engine::Fields& fields) override {
        fields.Required("leaderboards", leaderboards);
        fields.Required("achievements", achievements);
    }

    engine::OrderedMap<std::string, Entry> leaderboards;
    engine::OrderedMap<std::string, Entry> achievements;
};
ENGINE_RECORD(OnlineGamesCatalogue);

/// A silent sign-in works only for a player who has signed in before.
constexpr std::string_view kHasAccountKey = "games/hasAccount";

/// What the service knows in this run of the game.
struct Session {
    bool isActive = false;
    bool isSignedIn = false;
};

Session& session() {
    static engine::UntilShutdown<Session> session;
    return session.Get();
}

std::string ScoreKey(const std::string& id) {
    return "games/score/" + id;
}

std::string PercentKey(const std::string& id) {
    return "games/percent/" + id;
}

std::string StepsKey(const std::string& id) {
    return "games/steps/" + id;
}

/// 0 to 1.
float ProgressOf(const std::string& id, int steps) {
    // An achievement can be reported in percent or in steps, and the further of the two counts.
    // With 40 percent stored and 3 of 5 steps, the result is 0.6.
    const float byPercent = ServiceState().GetFloat(PercentKey(id)) / 100;
    const float bySteps = static_cast<float>(ServiceState().GetInt(StepsKey(id))) / static_cast<float>(steps);
    return engine::Clamp01(std::max(byPercent, bySteps));
}

void AddAchievement(RecordSheet& screen, const std::string& id, const OnlineGamesCatalogue::Entry& entry, int steps) {
    const float progress = ProgressOf(id, steps);
    // Rounding must not call an unfinished achievement complete.
    const int percent = std::min(engine::RoundToInt(progress * 100), progress < 1 ? 99 : 100);
    screen.AddRow(entry.icon, engine::Localization::Translate(entry.title.name, {{"$", engine::ToText(steps)}}),
                  fmt::format("{}%", percent), progress);
}

/// Null while signed out, or while one of the two screens is open.
RecordSheet* OpenScreen(std::string_view name) {
    // Both screens share this reference, so neither can open over the other.
    static engine::Ref<RecordSheet> screen;
    if (!session().isSignedIn || screen) return nullptr;
    screen = desktop::Sheet::Open<RecordSheet>(name);
    return screen.get();
}

}  // namespace

void OnlineGames::Activate() {
    session().isActive = true;
}

bool OnlineGames::IsSignedIn() {
    return session().isSignedIn;
}

void OnlineGames::Authenticate(SignIn how, std::function<void(bool)> onDone) {
    desktop::Answer(desktop::Service::Games, [how, onDone = std::move(onDone)](bool works) {
        // The flag is overwritten by each answer, so a failed attempt also signs out a player who
        // was signed in. An interactive success stores the account mark that later silent attempts
        // need. If the service is silent, onDone is never called.
        session().isSignedIn =
            works && session().isActive && (how == SignIn::Interactive || ServiceState().GetBool(kHasAccountKey));
        if (session().isSignedIn) ServiceState().SetBool(kHasAccountKey, true);
        onDone(session().isSignedIn);
    });
}

void OnlineGames::ReportScore(const std::string& leaderboardId, int score) {
    const std::string key = ScoreKey(leaderboardId);
    // The new score is its own fallback, so a first score of -5 is stored as -5 instead of losing
    // to a zero. After that only a higher score changes the value.
    if (session().isSignedIn) ServiceState().SetInt(key, std::max(score, ServiceState().GetInt(key, score)));
}

void OnlineGames::ReportProgress(const std::string& achievementId, double percent) {
    const std::string key = PercentKey(achievementId);
    // Progress never goes down: with 60 stored, a report of 40 changes nothing and one of 150
    // stores 100.
    if (session().isSignedIn && percent > ServiceState().GetFloat(key)) {
        ServiceState().SetFloat(key, static_cast<float>(std::min(percent, 100.0)));
    }
}

void OnlineGames::IncrementAchievement(const std::string& achievementId, int steps) {
    if (!session().isSignedIn || steps <= 0) return;
    const std::string key = StepsKey(achievementId);
    // The sum is made in 64 bits and then capped, since two large ints could overflow.
    const int64_t total = int64_t{ServiceState().GetInt(key)} + steps;
    ServiceState().SetInt(key, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
}

void OnlineGames::ShowLeaderboards() {
    RecordSheet* screen = OpenScreen("leaderboards");
    if (!screen) return;
    for (const auto& [id, board] : OnlineGamesCatalogue::Get().leaderboards) {
        screen->AddRow(board.icon, engine::Localization::Translate(board.title.name),
                       engine::ToText(ServiceState().GetInt(ScoreKey(id))));
    }
}

void OnlineGames::ShowAchievements() {
    RecordSheet* screen = OpenScreen("achievements");
    if (!screen) return;
    for (const auto& [id, achievement] : OnlineGamesCatalogue::Get().achievements) {
        // An entry without goals is one achievement of `steps` steps. Otherwise each goal is the
        // step count of its own row, and `steps` is not used.
        if (achievement.goals.empty()) AddAchievement(*screen, id, achievement, achievement.steps);
        for (const int goal : achievement.goals)
            AddAchievement(*screen, fmt::format("{}_{}", id, goal), achievement, goal);
    }
}

}  // namespace platform
