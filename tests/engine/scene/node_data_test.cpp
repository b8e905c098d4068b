/*
 * Checks how YAML becomes nodes, components, records and shared assets. Clown and its tricks give
 * the loader one field of each kind to fill: text, enum, small number, reference, list of records,
 * template and action list. Outline flattens a loaded tree into one line for comparison. Further
 * tests cover the place and wording of errors, links between assets, and maps with many or
 * equivalent keys.
 */
#include <gmock/gmock.h>

#include "engine/data/asset.h"
#include "engine/scene/action_list.h"
#include "engine/scene/template.h"
#include "support/harness.h"

namespace engine {
namespace {

using harness::AddDataFile;
using harness::Spawn;

enum class Mood { Calm, Wild };

struct Trick : Record {
    // A reference to a node, by which the copy test tells whether links inside records are
    // followed too.
    void Describe(Fields& fields) override { fields.Optional("prop", prop); }
    Ref<Node> prop;
};

struct Juggle final : Trick {
    void Describe(Fields& fields) override {
        // Describing the base first keeps prop loadable; without this call a Juggle would reject
        // it as an unknown key.
        Trick::Describe(fields);
        fields.Required("balls", balls).Range(3, 9);
        fields.Optional("next", next);
    }
    int balls = 0;
    // May lead back to this same record, as the circle test below does.
    Asset<Juggle> next;
};
ENGINE_RECORD(Juggle);

struct Clown final : Component {
    void Describe(Fields& fields) override {
        fields.Optional("title", title);
        fields.Optional("mood", mood);
        fields.Optional("age", age);
        fields.Optional("partner", partner);
        fields.Optional("tricks", tricks);
        fields.Optional("hat", hat);
        fields.Optional("onBow", onBow);
        // Makes Become callable from action lists, with its arguments read from text.
        fields.Operation("Become", this, &Clown::Become);
    }
    void Become(Mood newMood, const std::string& newTitle) { std::tie(mood, title) = std::tie(newMood, newTitle); }

    std::string title;
    Mood mood = Mood::Calm;
    // The type sets the range: 256 is refused when loading instead of wrapping round to 0.
    uint8_t age = 0;
    Ref<Clown> partner;
    std::vector<std::unique_ptr<Trick>> tricks;
    Template<> hat;
    ActionList onBow;
};
ENGINE_COMPONENT(Clown);

// Writes name=title(children), leaving out "=title" where there is no Clown and the brackets where
// there are no children. A Clown without a title still leaves its "=", as in "Act=(Ball)".
std::string Outline(const Node& node) {
    std::vector<std::string> children;
    for (const Node* child : node.children()) children.push_back(Outline(*child));
    const Clown* clown = node.Get<Clown>();
    return node.name() + (clown ? "=" + clown->title : "") +
           (children.empty() ? "" : fmt::format("({})", fmt::join(children, " ")));
}

TEST(NodeData, TemplatesExtendNestAndTakeParameters) {
    // The slot sends children that a user of the template adds into Floor. With extra null, the
    // Extra node is left out and the age is not set. A Clown given as plain text takes it as its
    // title.
    AddDataFile("templates/test/stage", R"(
name: Stage
params: {star: nobody, extra: ~, seats: 1}
slot: Floor
Clown: {title: "with ${star}", age: $extra, mood: wild}
children:
  - {name: Wing, children: [{name: Star, Clown: $star}]}
  - {name: Extra, if: $extra}
  - {name: Floor, children: [{name: "Seat${number}", repeat: $seats}]}
)");
    AddDataFile("templates/test/big_stage", "{use: test/stage, with: {seats: 2}, children: [{name: Ring}]}");

    // Wing/Star changes a nested node by its path, and "Clown: ~" removes the component from the
    // inner stage. Ring lies in Floor because of the slot, while "into: ." puts Roof on the root
    // itself. The star parameter still gets through, though big_stage does not mention it.
    Node& show = Spawn(R"(
use: test/big_stage
with: {star: Pip}
Clown: {age: 9}
children:
  - {name: Wing/Star, Clown: {title: Bo}}
  - {name: Ring, children: [{use: test/stage, with: {extra: 3, seats: 0}, Clown: ~}]}
  - {name: Roof, into: .}
)");
    EXPECT_EQ(Outline(show),
              "Stage=with Pip(Wing(Star=Bo) Floor(Seat1 Seat2 Ring(Stage(Wing(Star=nobody) Extra Floor))) Roof)");
    EXPECT_EQ(show.Require<Clown>().age, 9);
    // Overriding the age alone leaves the mood from the template in place.
    EXPECT_EQ(show.Require<Clown>().mood, Mood::Wild);
}

TEST(NodeData, ACopyRelinksWhatLiesInsideItAndKeepsWhatLiesOutside) {
    // The raw string needs its own delimiter, because the actions contain a bracket followed by a
    // quote, which would end a plain one.
    Node& root = Spawn(R"yaml(
children:
  - {name: Boss, Clown: {}}
  - name: Act
    Clown:
      partner: Boss
      tricks: [{type: Juggle, balls: 3, prop: Ball}]
      hat: {name: Bowler}
      onBow: ["Become(wild, Zed)", "Ball.SetActive(false)", "Boss.Become(calm, 'Chief, retired')"]
    children: [{name: Ball}]
)yaml");
    const Clown& original = root.child(1).Require<Clown>();
    const Clown& copy = root.child(1).Copy(root).Require<Clown>();
    // Boss lies outside the copied node, so both copies share it. Ball lies inside, so the copy
    // must point to its own.
    EXPECT_EQ(copy.partner, original.partner);
    EXPECT_EQ(copy.tricks[0]->prop.get(), &copy.node().child(0));
    EXPECT_EQ(static_cast<Juggle&>(*copy.tricks[0]).balls, 3);

    copy.hat.Instantiate(copy.node());
    // Runs on the copy: Become and Ball act within it, and Boss is changed for both. The quotes in
    // the last action keep its comma from splitting the title into two arguments.
    copy.onBow.Invoke();
    EXPECT_EQ(Outline(root), "Node(Boss=Chief, retired Act=(Ball) Act=Zed(Ball Bowler))");
    EXPECT_TRUE(original.node().child(0).IsActive());
    EXPECT_FALSE(copy.node().child(0).IsActive());
}

TEST(NodeData, EachFaultIsReportedWithItsPlace) {
    AddDataFile("templates/test/loop", "children: [{use: test/loop}]");
    AddDataFile("templates/test/plain", "name: Plain");
    // Each message is only a part of the full one. Those with test.yaml also pin the line, counted
    // from 1.
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nClwon: {}", "test.yaml:2: unknown key or component 'Clwon'"},
        {"Clown:\n  age: 3\n  aeg: 4", "test.yaml:3: unknown key 'aeg'"},
        {"Clown: {age: 256}", "256 is not within 0 to 255"},
        {"Clown: {age: [1]}", "expected a whole number, found a list"},
        {"Clown: {mood: sad}", "expected one of Calm, Wild"},
        {"Clown: {partner: Ghost}", "there is no node 'Ghost'"},
        {"{Clown: {partner: b}, children: [{name: b}]}", "Node/b has no Clown"},
        {"{Clown: {partner: b}, children: [{name: b}, {name: b}]}", "'b' could be"},
        {"Clown: {tricks: [{type: Juggle}]}", "'balls' is missing"},
        {"Clown: {tricks: [{type: Juggle, balls: 2}]}", "'balls' must be at least 3"},
        {"Clown: {tricks: [{balls: 3}]}", "'type' is missing"},
        {"Clown: {tricks: [{type: Juggle, balls: 3, next: Nowhere}]}", "there is no catalogue 'Nowhere'"},
        {"Clown: {hat: test/nowhere}", "there is no template 'test/nowhere'"},
        {"Clown: {onBow: Vanish}", "has an operation 'Vanish'"},
        {"Clown: {onBow: Become(wild)}", "takes 2 arguments"},
        {"{use: test/plain, with: {size: 2}}", "has no parameter 'size'"},
        {"use: test/loop", "this template contains itself"},
        {"name: a\nname: b", "test.yaml:2: 'name' is given twice"},
        {"name: a\nchildren: [{", "test.yaml:3: "},
        {"position: [1, 2]", "expected 3 values, found 2"},
    };
    for (const auto& [yaml, message] : cases) {
        // Streaming the YAML names the case that failed, as they all share this line.
        EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message))) << yaml;
    }
}

TEST(Asset, IsSharedMayExtendAnotherAndMayLinkInACircle) {
    AddDataFile("catalogues/Test/First", "{type: Juggle, balls: 3, next: Test/Second}");
    // Second takes the balls from First and replaces only the link, so each leads to the other.
    AddDataFile("catalogues/Test/Second", "{use: Test/First, next: Test/First}");
    const Juggle& first = LoadAsset<Juggle>("Test/First");
    EXPECT_EQ(first.next->balls, 3);
    // Compares addresses: the circle must come back to the same object and not to a second copy of
    // it.
    EXPECT_EQ(&*first.next->next, &first);
}

TEST(DataNode, AMapOfManyKeysReadsWholeAndLaysOverOneAnotherKeyByKey) {
    // Large enough to make a search through all earlier keys for each new one stand out, at about
    // five billion comparisons.
    constexpr int kKeys = 100'000;
    std::string yaml;
    for (int i = 0; i < kKeys; ++i) yaml += fmt::format("k{}: {}\n", i, i);
    const DataNode map = DataNode::Parse(yaml, "big.yaml");
    const auto table = LoadValue<OrderedMap<std::string, int>>(map);
    ASSERT_EQ(table.size(), size_t{kKeys});
    EXPECT_EQ(table.entries().back(), std::pair(std::string("k99999"), 99'999));

    const DataNode over = DataNode::Parse("{k99999: -1, k5: -5, new: 1}", "over.yaml");
    const auto laid = LoadValue<OrderedMap<std::string, int>>(over.LaidOver(map));
    EXPECT_EQ(laid.size(), size_t{kKeys + 1});
    // Replaced keys stay where the lower map had them and new ones go to the end, so k5 is still
    // at index 5 and "new" comes last.
    EXPECT_EQ(laid.entries()[5].second, -5);
    EXPECT_EQ(laid.entries()[kKeys - 1].second, -1);
    EXPECT_EQ(laid.entries().back().first, "new");

    EXPECT_THAT([&] { DataNode::Parse(yaml + "k0: 1\n", "big.yaml"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("big.yaml:100001: 'k0' is given twice")));
}

TEST(DataNode, KeysThatReadAsOneEnumeratorLoadIntoOneEntry) {
    const auto moods = LoadValue<OrderedMap<Mood, int>>(DataNode::Parse("{Wild: 1, Calm: 2, wild: 3}", "moods.yaml"));
    // Wild and wild differ as text, so parsing accepts both, but they load as one enumerator. The
    // later value 3 wins and the entry keeps its first place.
    EXPECT_EQ(moods, (OrderedMap<Mood, int>{{Mood::Wild, 3}, {Mood::Calm, 2}}));
}

}  // namespace
}  // namespace engine
