#include <gmock/gmock.h>

#include <future>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "platform/desktop/line_log.h"
#include "platform/desktop/notifier.h"
#include "platform/desktop/simulation.h"
#include "platform/links.h"
#include "platform/remote_config.h"
#include "platform/review.h"
#include "platform/store.h"
#include "support/files.h"
#include "support/harness.h"

namespace platform {
namespace {

using desktop::Response;
using desktop::Service;
using engine::TimeSpan;
using testing::ElementsAre;

// Puts the text where a fetch looks for it and runs the frames in which the fetch ends. The
// callback is left empty because the status is read afterwards.
FetchStatus FetchFile(std::string_view yaml) {
    harness::WriteFile(engine::Folders::settings() / "remote-config.yaml", yaml);
    RemoteConfig::Fetch([](FetchStatus) {});
    harness::RunFrames(2);
    return RemoteConfig::lastFetchStatus();
}

TEST(RemoteConfig, FetchedValuesCountOnceActivatedAndWhereTheyAreOfTheType) {
    std::vector<std::string> warnings;
    const int hook = engine::Log::AddHook([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    RemoteConfig::SetDefaults({{"price", "3"}, {"koef", "0.9"}, {"on", "True"}, {"count", "5"}}, [] {});
    EXPECT_EQ(FetchFile("price: 4\non: false\ncount: many\nkoef: 1e308\nbig: 1e308"), FetchStatus::Success);
    // The fetched 4 is there but not yet activated, so the default still counts.
    EXPECT_EQ(RemoteConfig::GetInt64("price"), 3);

    EXPECT_TRUE(RemoteConfig::Activate());
    // The second round must give the same values without warning again: the list below holds one
    // warning for each bad value, not two.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(RemoteConfig::GetInt64("price"), 4);
        EXPECT_FALSE(RemoteConfig::GetBool("on"));
        EXPECT_EQ(RemoteConfig::GetInt64("count"), 5);
        EXPECT_EQ(RemoteConfig::GetDouble("koef"), 1e308);
        // As a double the same number is fine, but it does not fit 64 bits, and without a default
        // the answer is 0.
        EXPECT_EQ(RemoteConfig::GetInt64("big"), 0) << "a number too large for a whole one";
        EXPECT_EQ(RemoteConfig::GetString("unknown"), "");
    }
    engine::Log::RemoveHook(hook);
    EXPECT_THAT(warnings, ElementsAre("The remote value 'many' of 'count' is not a whole number of 64 bits; the game "
                                      "keeps its default",
                                      testing::HasSubstr("'1e308' of 'big'")));
}

TEST(RemoteConfig, AMalformedFileIsAFailedFetchThatNamesThePlace) {
    std::string logged;
    const int hook = engine::Log::AddHook([&](engine::LogLevel, std::string_view message) { logged = message; });
    for (const char* yaml : {"a: 1\nb: [1, 2]", "a: 1\nb: c: d"}) {
        EXPECT_EQ(FetchFile(yaml), FetchStatus::Failure);
        EXPECT_THAT(std::exchange(logged, ""), testing::HasSubstr("remote-config.yaml:2"));
        EXPECT_FALSE(RemoteConfig::Activate());
    }
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(FetchFile(""), FetchStatus::Success);
}

TEST(RemoteConfig, AFileLargerThanAFetchBringsIsRefusedWholeAndKeepsWhatWasActivated) {
    constexpr size_t kMaxBytes = 1024 * 1024;
    // Pads a valid setting with a comment to exactly the wanted size: "price: 4", a line break and
    // "#" are 10 bytes, and the rest is filled with x. The size must not be less than that
    // beginning.
    const auto fileOf = [](std::string_view value, size_t size) {
        std::string yaml = fmt::format("price: {}\n#", value);
        return yaml + std::string(size - yaml.size(), 'x');
    };
    RemoteConfig::SetDefaults({{"price", "3"}}, [] {});
    ASSERT_EQ(FetchFile(fileOf("4", kMaxBytes)), FetchStatus::Success);
    ASSERT_TRUE(RemoteConfig::Activate());
    // The stored state is kept for comparison, so that the refused file is shown to change neither
    // the answers nor what is saved.
    const std::string activated = desktop::ServiceState().GetString("remote/activated");

    std::string logged;
    const int hook = engine::Log::AddHook([&](engine::LogLevel, std::string_view message) { logged = message; });
    // One byte over the limit is refused, while the file of exactly 1,048,576 bytes above was
    // accepted.
    EXPECT_EQ(FetchFile(fileOf("5", kMaxBytes + 1)), FetchStatus::Failure);
    engine::Log::RemoveHook(hook);
    EXPECT_THAT(logged, testing::HasSubstr("remote-config.yaml: 1048577 bytes"));
    EXPECT_FALSE(RemoteConfig::Activate());
    EXPECT_EQ(RemoteConfig::GetInt64("price"), 4);
    EXPECT_EQ(desktop::ServiceState().GetString("remote/activated"), activated);
}

TEST(Links, OnlyWebAndMailLinksOpen) {
    std::vector<std::string> opened;
    const engine::Object listener;
    desktop::onLinkOpened().Connect(&listener, [&](const std::string& link) { opened.push_back(link); });
    // Refused are an empty link, other schemes, text that looks like a command line option, and
    // web links that contain a space or a line break.
    for (const char* url : {"", "file:///etc/passwd", "javascript:x", "--help", "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(OpenLink(url)) << url;
    }
    for (const char* url : {"HTTP://a/$(b)", "mailto:a@b?subject=c%20d", "market://details?id=x"})
        EXPECT_TRUE(OpenLink(url));
    // The scheme counts in any case, shell characters pass through unchanged, and the market link
    // arrives as a web address.
    EXPECT_THAT(opened, ElementsAre("HTTP://a/$(b)", "mailto:a@b?subject=c%20d", testing::StartsWith("https://")));
}

TEST(LineLog, StaysWithinItsBudgetAcrossRunsAndKeepsTheNewest) {
    const std::filesystem::path file = engine::Folders::logs() / "lines";
    for (int run = 0; run < 20; ++run) {
        // Each run opens the same file again, so the budget has to count what earlier runs left,
        // including the older part kept under ".1".
        desktop::LineLog log(file, 200);
        // Five lines take at least 65 bytes, so twenty runs write far more than the 200 allowed.
        for (int i = 0; i < 5; ++i) log.Append(fmt::format("run {} line {}", run, i));
        EXPECT_LE(harness::ReadFile(file).size() + harness::ReadFile(file.string() + ".1").size(), 200u);
    }
    EXPECT_THAT(harness::ReadFile(file), testing::EndsWith("run 19 line 4\n"));
}

TEST(Notifications, OnlyOneThatFallsDueWhileWatchedIsShown) {
    const engine::DateTime now = engine::Clock::Now();
    Notifications::RegisterChannel({.id = "main"});
    // With the clock later moved on by two hours, -1 was due before anyone watched, 9 is still to
    // come, and only 1 falls due in between.
    for (const int hours : {-1, 9, 1}) {
        Notifications::Schedule(
            {.channelId = "main", .text = fmt::format("<{}>", hours), .fireTime = now + TimeSpan::FromHours(hours)});
    }
    // A notification for a channel that was never registered is dropped, which leaves three of the
    // four.
    Notifications::Schedule({.channelId = "unknown", .fireTime = now});
    ASSERT_EQ(Notifications::Scheduled().size(), 3u);

    // Declared before the notifier, so that it outlives it. A promise takes a value only once, so
    // a second notification would throw.
    std::promise<std::string> shown;
    const desktop::Notifier notifier(Notifications::Scheduled(),
                                     [&](const Notification& it) { shown.set_value(it.text); });
    engine::Clock::Set(now + TimeSpan::FromHours(2));
    EXPECT_EQ(shown.get_future().get(), "<1>");

    Notifications::CancelAll();
    EXPECT_TRUE(Notifications::Scheduled().empty());
}

TEST(Store, APurchaseThatCannotStartFailsWithItsReason) {
    std::vector<PurchaseResult> results;
    const auto buy = [&](const std::string& product) {
        Store::Purchase(product, [&](PurchaseResult result) { results.push_back(result); });
    };
    buy("unknown");
    // A silent store never answers, so the three purchases give only two results: the unknown
    // product's and the failing store's.
    desktop::SetResponse(Service::Store, Response::Silent);
    buy("org.nebrix.game.noads");
    desktop::SetResponse(Service::Store, Response::Fail);
    buy("org.nebrix.game.noads");
    EXPECT_TRUE(results.empty()) << "answers come later";
    harness::RunFrames(2);
    EXPECT_THAT(results, ElementsAre(PurchaseResult::ProductUnavailable, PurchaseResult::StoreUnavailable));
}

TEST(Review, EachRequestIsGoodForOneLaunch) {
    Review::Request();
    // The request is not ready until frames have run, so an immediate launch fails; the first
    // launch that succeeds uses it up.
    EXPECT_FALSE(Review::Launch());
    harness::RunFrames(2);
    EXPECT_TRUE(Review::Launch());
    EXPECT_FALSE(Review::Launch());
}

}  // namespace
}  // namespace platform
