/*
 * Checks translated terms, labels, markup and UTF-8 handling. The fixture supplies two terms in
 * three languages, one with parameters and one without, and SpawnLabel puts a label of a given
 * size on a canvas of its own. The label tests compare measured bounds with each other instead of
 * with fixed sizes, so they do not depend on the exact metrics of the font. The markup and UTF-8
 * tests at the end need no label.
 */
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "support/harness.h"

namespace engine {
namespace {

class Text : public testing::Test {
protected:
    Text() {
        harness::AddDataFile("text/test", R"(
Test/Eat: {en: "Eat {$} of {$$}, {%}%", es: "Come {$} de {$$}, {%}%", de: "Iss {$} von {$$}, {%}%"}
Test/Hole: {en: Hole, es: Agujero, de: Loch})");
    }

    static Label& SpawnLabel(const std::string& label, const std::string& size = "[400, 100]") {
        return *harness::Spawn("{Canvas: {}, children: [{rect: {size: " + size + "}, Label: " + label + "}]}")
                    .GetInChildren<Label>();
    }
};

TEST_F(Text, ParametersAreFilledInOnce) {
    // The value filled in for {$} looks like a parameter itself and must stay as it is, not turn
    // into 9.
    EXPECT_EQ(Localization::Translate("Test/Eat", {{"$", "{$$}"}, {"$$", "9"}, {"%", "50"}}), "Eat {$$} of 9, 50%");
    EXPECT_EQ(Localization::Translate("Test/Nothing"), "");
}

TEST_F(Text, TheLanguageStartsAsTheSystemsAndOnlyChoicesAreStored) {
    setenv("LANGUAGE", "fr_FR:de_DE.UTF-8", 1);
    std::vector<std::string> stored;
    Localization::Remember("", [&](const std::string& code) { stored.push_back(code); });
    // There is no French text here, so the second language in the list, German, is used.
    EXPECT_EQ(Localization::Translate("Test/Hole"), "Loch");
    EXPECT_EQ(Localization::TranslateTo(Localization::kEnglish, "Test/Hole"), "Hole");

    Localization::SetLanguage("fr");
    Localization::SetLanguage("es");
    // French cannot be chosen, and German came from the system without being a choice, so neither
    // was stored.
    EXPECT_EQ(stored, std::vector<std::string>{"es"});
    // Replaces the callback, which refers to the local vector, before that goes out of scope.
    Localization::Remember("en", nullptr);
    EXPECT_EQ(Localization::language(), "en");
}

TEST_F(Text, SettingATermRewritesWhatWasAppended) {
    Label& label = SpawnLabel("Test/Hole");
    for (int i = 0; i < 2; ++i) {
        // Setting the same term again must still restore its text, or the second round would give
        // "Hole 5 5".
        label.SetTerm("Test/Hole");
        label.SetText(label.text() + " 5");
    }
    Localization::SetLanguage("de");
    // Text set by hand no longer follows the language.
    EXPECT_EQ(label.text(), "Hole 5");

    label.SetTerm("Test/Hole");
    Localization::SetLanguage("es");
    EXPECT_EQ(label.text(), "Agujero");
    EXPECT_FALSE(label.ShowsRawText());

    label.SetTerm("Test/Eat");
    EXPECT_TRUE(label.ShowsRawText());
    label.SetTerm("Test/Nothing");
    // A term without a translation shows its own name.
    EXPECT_EQ(label.text(), "Test/Nothing");
    EXPECT_TRUE(label.ShowsRawText());
}

TEST_F(Text, UnknownNamesFailLoading) {
    // The misspelt "sise" is meant to be: a wrong key deep inside a rect must fail as well.
    for (const char* data : {"Label: Test/Nothing", "Label: {style: nothing}", "Image: nothing", "Image: ä",
                             "rect: {anchor: middle}", "rect: {landscape: {sise: 1}}"}) {
        EXPECT_THROW(harness::Spawn(data), DataError) << data;
    }
}

TEST_F(Text, ALabelWrapsThenShrinksThenOverflows) {
    const std::string words = "{text: one two three four}";
    // A box wide enough for one line gives the full-size height that the others are measured
    // against.
    const Rect line = SpawnLabel(words, "[900, 200]").TextBounds();
    EXPECT_NEAR(SpawnLabel(words, "[220, 200]").TextBounds().height(), 2 * line.height(), 0.01f);

    // Too narrow for one line and too low for two, so the text shrinks to below the height of a
    // full-size line.
    const Label& shrunk = SpawnLabel(words, "[280, 44]");
    EXPECT_LT(shrunk.TextBounds().height(), line.height());
    EXPECT_FALSE(shrunk.Overflows());
    EXPECT_TRUE(SpawnLabel(words, "[60, 44]").Overflows());
}

TEST_F(Text, AMiddleDotTakesItsOwnWidthAndACombiningMarkNone) {
    const auto width = [](const std::string& text) {
        return SpawnLabel("{text: \"" + text + "\"}", "[2000, 100]").TextBounds().width();
    };
    EXPECT_GT(width("Best\u00B70"), width("Best0") + 1);
    EXPECT_NEAR(width("e\u0301"), width("e"), 0.5f);
}

TEST_F(Text, TypedTextIsNeverMarkup) {
    // Mixes real tags, a lone bracket, a letter of three bytes and a byte that is not valid UTF-8.
    // All of it has to survive the round trip unchanged.
    const std::string typed = "<color=#FF0000><icon=coin><lt> a<b \xE0\xA4\x8B \xFF";
    EXPECT_EQ(StripMarkup(EscapeMarkup(typed)), typed);
    Label& label = SpawnLabel("{}", "[2000, 100]");
    label.SetPlainText(typed);
    EXPECT_FALSE(label.Overflows());
}

TEST(Markup, TagsNest) {
    const auto spans = ParseMarkup("a<color=#FF0000>b<size=20>c</size></color><icon=coin><size=x>", 40);
    ASSERT_EQ(spans.size(), 5u);
    // The inner span keeps the colour of the tag around it. The extra brackets keep the macro from
    // splitting at the commas.
    EXPECT_EQ(spans[2].color, (Color{1, 0, 0}));
    // Scale is relative to the base size passed in: 20 / 40 = 0.5.
    EXPECT_EQ(spans[2].scale, 0.5f);
    EXPECT_EQ(spans[3].icon, "coin");
    // The size is not a number, so the tag stays as text.
    EXPECT_EQ(spans[4].text, "<size=x>");
    EXPECT_FALSE(spans[4].color);
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aß€🧲")), "aß€🧲");
    // The literal is split because a hex escape takes as many hex digits as follow, and "a" is
    // one. The first two bytes yield a single replacement character, while the sequence cut short
    // at the end yields one for each byte.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"
                         "a\xE2\x82"),
              U"\uFFFDa\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
