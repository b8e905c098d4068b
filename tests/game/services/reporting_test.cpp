/*
 * Starts the analytics, crash report and online services on the desktop platform and reads back
 * what they wrote to its logs, service state and preferences. Records flattens a log into one
 * string per record, so a test can compare a whole log in order and notice a missing or extra
 * record. StartServices comes before the events that are meant to be logged. Sign-in ends some
 * time after Login, so those tests run frames until it has finished.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/folders.h"
#include "engine/scene/world.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/analytics/game_crash_reports.h"
#include "game/services/online/gpgs_controller.h"
#include "game/services/online/gpgs_data_converter.h"
#include "platform/desktop/json.h"
#include "platform/desktop/simulation.h"
#include "platform/obscured_int.h"
#include "support/files.h"
#include "support/harness.h"

namespace nebrix {
namespace {

namespace desktop = platform::desktop;
using Analytics = BaseAnalyticsController;
using platform::Prefs;
using testing::ElementsAre;

/// Each record of a log as its values side by side, without the time.
std::vector<std::string> Records(std::string_view log) {
    std::vector<std::string> records;
    for (const std::string& line : engine::Split(harness::ReadFile(engine::Folders::logs() / log), '\n')) {
        // An empty piece, such as the one after a final newline, is not JSON and parse would throw
        // on it.
        if (line.empty()) continue;
        desktop::Json record = desktop::Json::parse(line);
        record.erase("time");
        std::string& text = records.emplace_back();
        // Strings go in bare and other values as JSON, so a name and its parameters join into
        // Game{"int":3}.
        for (const auto& value : record) text += value.is_string() ? value.get<std::string>() : value.dump();
    }
    return records;
}

void StartServices() {
    GameCrashReports::StartInit();
    harness::RunFrames();
}

TEST(Analytics, OneSinkTakesTheEventAndTheOtherEachPair) {
    // Sent before the services start, and neither expected log holds it.
    Analytics::SendCustom("Early", {{"a", 1}});
    StartServices();
    Analytics::SendCustom("Game", {{"text", "x"}, {"int", platform::ObscuredInt(3)}, {"float", 0.1f}});
    Analytics::SendCustom("Texts", {{"bool", true}, {"enum", engine::LogLevel::Info}, {"long", int64_t{7}}});
    Analytics::SendCustom("Empty");
    // The repeated key costs the whole event: Twice is in neither log.
    Analytics::SendCustom("Twice", {{"a", 1}, {"a", 2}});
    // The first log keeps the null and what follows it, while the second ends at the pair before
    // it, so b and c are absent there.
    Analytics::SendCustom("Gap", {{"a", 1}, {"b", nullptr}, {"c", 3}});
    Analytics::SendCustom("Eat(Clone)", {{"who", "Hole(Clone)"}, {"n", 2}}, "Clone");

    EXPECT_THAT(Records("events.jsonl"), ElementsAre(R"(Game{"text":"x","int":3,"float":0.1})",
                                                     R"(Texts{"bool":"True","enum":"Info","long":"7"})", "Empty{}",
                                                     R"(Gap{"a":1,"b":null,"c":3})", R"(Eat{"who":"Hole","n":"2"})"));
    EXPECT_THAT(Records("analytics.jsonl"),
                ElementsAre(R"(Game{"text":"x"})", R"(Game{"int":3})", R"(Game{"float":0.1})",
                            R"(Texts{"bool":"True"})", R"(Texts{"enum":"Info"})", R"(Texts{"long":"7"})",
                            R"(Gap{"a":1})", R"(Eat{"who":"Hole"})", R"(Eat{"n":"2"})"));
}

TEST(CrashReports, ErrorsFromAnyThreadAreReportedOnce) {
    // StartServices calls StartInit again, so the single record below also shows that a second
    // start does not double the reports.
    GameCrashReports::StartInit();
    StartServices();
    harness::ExpectError("Broken");
    engine::Log::Warning("Only a warning");
    // The join makes sure that the error is logged before the file is read. The first line becomes
    // the message, the blank one is dropped and the rest come out in reverse as [c][b][a].
    std::thread([] { engine::Log::Error("Broken\na\n\nb\nc"); }).join();
    EXPECT_THAT(Records("crashes.jsonl"), ElementsAre("Error: Broken [c][b][a]"));
}

TEST(OnlineServices, ReportsCountOnlyOnceSignedIn) {
    StartServices();
    GPGS_Controller::Login();
    GPGS_Controller::SendResultToLeaderboard(99, "wins");
    ASSERT_TRUE(harness::RunUntil(GPGS_Controller::isLoginSuccess));
    GPGS_Controller::SendResultToLeaderboard(5, "wins");
    GPGS_Controller::SendResultToLeaderboard(3, "wins");
    GPGS_Controller::Login();

    // The 99 was sent before sign-in and is not kept, and the later 3 does not replace the 5.
    EXPECT_EQ(desktop::ServiceState().GetInt("games/score/wins"), 5);
    EXPECT_EQ(Prefs().GetInt("IsLogined"), 1);
    EXPECT_THAT(Records("events.jsonl"),
                ElementsAre(R"(GPGS_IsLogined{"Status":"ManuallyLogined"})", R"(GPGS_IsLogined{"Status":"Logined"})"));
}

TEST(OnlineServices, AFailedSignInIsReportedOnceAndOpensNothing) {
    StartServices();
    desktop::SetResponse(desktop::Service::Games, desktop::Response::Fail);
    GPGS_Controller::Login();
    harness::RunSeconds(1);
    // Counted after the failure has arrived, so nodes made by the sign-in itself cannot disturb
    // the comparison.
    const int nodes = engine::World::CountNodes();
    GPGS_Controller::ShowLeaderboard();
    GPGS_Controller::ShowAchievements();
    EXPECT_EQ(engine::World::CountNodes(), nodes);
    EXPECT_THAT(Records("events.jsonl"), ElementsAre(R"(GPGS_IsLogined{"Status":"NoLogined"})"));
}

TEST(OnlineServices, TheConverterMovesValuesThroughText) {
    EXPECT_EQ(GPGS_DataConverter::ConcatVariable("I", "BestPlaceTown"), "I|BestPlaceTown|999;");
    // The last three entries store nothing: X is not one of the types I, S and F, short has no
    // value, and x is not an integer.
    GPGS_DataConverter::ReadConvert("I|BestKills|7;S|name|Ann;F|time|1.5;X|other|1;I|short;I|bad|x;");
    EXPECT_EQ(GPGS_DataConverter::ConcatVariable("I", "BestKills"), "I|BestKills|7;");
    EXPECT_EQ(Prefs().GetString("name"), "Ann");
    EXPECT_EQ(Prefs().GetFloat("time"), 1.5f);
    EXPECT_FALSE(Prefs().HasKey("other") || Prefs().HasKey("short") || Prefs().HasKey("bad"));
}

}  // namespace
}  // namespace nebrix
