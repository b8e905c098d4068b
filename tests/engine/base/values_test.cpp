/*
 * Pins down the small value types and helpers of the engine's base: text formatting and parsing,
 * enum names, dates, the clock, random numbers, rotations, smoothing and XML. Most tests compare a
 * call with a literal result, with stress on limits and malformed input. Parsers answer bad input
 * with an empty result instead of throwing. The clock test depends on the harness to run frames.
 */
#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/base/text_format.h"
#include "engine/base/time.h"
#include "engine/base/xml.h"
#include "support/harness.h"

namespace engine {
namespace {

// The values leave gaps and end at the top of uint8_t, so name lookup cannot count on consecutive
// numbers.
enum class Weather : uint8_t { Sun, Rain2 = 7, Storm = 255 };

// Euler angles are compared as plain numbers too, so 0 and 360 degrees count as far apart.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-2f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(TextFormat, FillsPlaceholders) {
    // The pattern after the colon sets padding and decimals: 7 with 00 gives 07, and -3 gives -03,
    // the sign not counting as a digit. -0.04 to one decimal loses its minus sign. An enum value
    // without a name prints as its number. A placeholder whose argument does not exist stays as
    // written, and doubled braces give one.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{0}:{1:00}", 3, 7), "3:07"},
        {Format("{1} {0} {1}", "a", std::string("b")), "b a b"},
        {Format("{0} {1} {2} {3}", 0.1f, 2.f, 1e10f, -0.f), "0.1 2 10000000000 0"},
        {Format("{0:0.0} {1:0.0} {2:0.0} {3:0.0}", 0.15f, 99.96f, -0.04f, 5), "0.2 100.0 0.0 5.0"},
        {Format("{0:0.##} {1:0.##} {2:00}", 1.5f, 2.0, -3), "1.5 2 -03"},
        {Format("{0} {1} {2}", true, Weather::Rain2, static_cast<Weather>(3)), "True Rain2 3"},
        {Format("{{{0}}} {1} {x} {", 1), "{1} {1} {x} {"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(TextFormat, ParsesOnlyWholeWellFormedNumbers) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-0.5"), -0.5f);
    // 2147483648 is one more than the largest int, so overflow is refused and not wrapped.
    for (const char* text : {"", "4x", "1.5", "2147483648", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Enum, NamesGoBothWays) {
    EXPECT_THAT(EnumValues<Weather>(), testing::ElementsAre(Weather::Sun, Weather::Rain2, Weather::Storm));
    EXPECT_EQ(EnumName(Weather::Storm), "Storm");
    EXPECT_EQ(ParseEnum<Weather>("Sun"), Weather::Sun);
    EXPECT_FALSE(ParseEnum<Weather>("Snow"));
}

TEST(DateTime, KeepsTheCalendarFromYearOneAndStopsAtItsEnds) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    // Arithmetic past either end of the calendar stops at that end.
    EXPECT_EQ(DateTime() - TimeSpan::FromDays(1), DateTime());
    EXPECT_EQ((DateTime() + TimeSpan::FromDays(1e300)).ToString(), "9999-12-31T23:59:59");

    const DateTime eve = *DateTime::Parse("2028-02-28T23:59:30");
    EXPECT_EQ((eve + TimeSpan::FromSeconds(45)).ToString(), "2028-02-29T00:00:15");
    // Midnight minus 23:59:30 is -23:59:30, and minutes() gives only its minutes part, -59, not
    // the total.
    EXPECT_EQ((eve.date() - eve).minutes(), -59);
    for (const char* text :
         {"2027-02-29T00:00:00", "2027-01-04 10:00:00", "2027-01-04T24:00:00", "0000-01-01T00:00:00", ""}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Clock, OnceSetPassesWithTheFramesWhateverTheTimeScale) {
    Time::SetScale(0);
    harness::RunSeconds(61);
    // 61 seconds after 10:00:00, although a time scale of 0 holds scaled time still.
    EXPECT_EQ(Clock::Now().ToString(), "2027-01-04T10:01:01");
}

TEST(Random, RepeatsBySeedAndLeavesOutTheTopOfAnIntegerRange) {
    Random first(5);
    Random second(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-1, 2);
        EXPECT_EQ(value, second.Range(-1, 2));
        seen.insert(value);
    }
    // The upper bound 2 never comes up, and 200 draws make it practically certain that the other
    // three values do.
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(first.Range(3, 3), 3);
}

TEST(Math, RoundsHalvesToEven) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2, and a value too large for int
    // stops at INT_MAX.
    for (const auto [value, rounded] :
         {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e30, INT_MAX}}) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Math, RotationsAreLeftHandedAndRoundTrip) {
    ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
    ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
    // Angles come back between 0 and 360, so -30 reads as 330 and -90 as 270.
    ExpectNear(ToEuler(FromEuler({-30, -90, 10})), {330, 270, 10});
    // At a pitch of 90 heading and roll turn about the same axis; the whole turn must come back as
    // heading.
    ExpectNear(ToEuler(FromEuler({90, 40, 0})), {90, 40, 0});
    ExpectNear(ToEuler(LookRotation({-1, 0, -1})), {0, 225, 0});
    ExpectNear(LookRotation(kUp) * kForward, kUp);
    // 270 degrees is 90 to the left, so a step of 30 along the shorter way ends at 330, not at 30.
    ExpectNear(ToEuler(RotateTowards(kNoRotation, FromEuler({0, 270, 0}), 30)), {0, 330, 0});
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 500;
    // At 500 units a second the value would pass 10 within two frames if the velocity were not
    // held back.
    for (int i = 0; i < 120; ++i) ASSERT_LE(value = SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.f), 10);
    EXPECT_NEAR(value, 10, 0.01f);
}

TEST(Xml, RoundTripsAndRefusesDamage) {
    XmlElement element{"Note"};
    element.Set("b", 2).Set("a", "<\"&>").Set("on", true);
    const XmlElement read = *XmlElement::Parse(element.ToString());
    EXPECT_EQ(read.attributes, element.attributes);
    EXPECT_EQ(read.Int("b"), 2);
    EXPECT_EQ(read.Bool("on"), true);
    EXPECT_FALSE(read.Int("a"));
    for (const char* text : {"", "words", "<Note a=\"1\""}) EXPECT_FALSE(XmlElement::Parse(text)) << text;
}

}  // namespace
}  // namespace engine
