/*
 * Plans layouts from short text lines and checks the resulting placements, overlaps and error
 * messages, then spawns one layout as real nodes. Each plan is written to a data file of its own
 * and loaded by name. Placements are compared as rounded text, so a failure shows the full pose.
 * The spawning test adds templates, kinds and tints to show how they combine with what a line
 * says.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/layouts/layout_plan.h"
#include "engine/render/model_renderer.h"
#include "support/harness.h"

namespace engine {
namespace {

// Exposes what a template passed on, so that a test can read it back from the spawned node.
struct Cargo final : Component {
    void Describe(Fields& fields) override {
        fields.Optional("group", group);
        fields.Optional("color", color);
        fields.Optional("route", route);
    }

    std::string group;
    std::string color;
    Ref<Node> route;
};
// Lets YAML name the component, which the templates below depend on.
ENGINE_COMPONENT(Cargo);

LayoutPlan Plan(std::string_view yaml) {
    // A new name for each call keeps one plan from replacing another's file.
    static int count = 0;
    const std::string name = fmt::format("test{}", ++count);
    harness::AddDataFile("layouts/" + name, yaml);
    return LayoutPlan::Load(name);
}

std::vector<std::string> Poses(const LayoutPlan& plan) {
    std::vector<std::string> poses;
    for (const Placement& it : plan.placements) {
        // Turns are brought into 0 to 359 before they are compared: -30 becomes 330 and 360
        // becomes 0.
        poses.push_back(fmt::format("{} {} {} {}", it.name, RoundToInt(it.position.x), RoundToInt(it.position.z),
                                    (RoundToInt(it.turn) + 360) % 360));
    }
    return poses;
}

TEST(Layout, CopiesAndBlocksGoWhereTheirLinesSay) {
    // A dash leaves its grid cell empty, and mx adds a copy with x and turn mirrored. Along with a
    // spacing of 4 divides a line of length 12 into thirds and uses their middles, 2, 6 and 10,
    // the last being 2 units past the corner. In the yard case the crate sits at z = 3, the turn
    // of 90 carries it to x = 3, and the move of 10 makes 13.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"crate at 1 2 turn 90", {"crate 1 2 90"}},
        {"crate,bin,-,rock grid 2 2 10", {"crate -5 5 0", "bin 5 5 0", "rock 5 -5 0"}},
        {"crate turn 30 x 4 mx", {"crate 4 0 30", "crate -4 0 330"}},
        {"crate along 4 0 0 8 0 8 -4", {"crate 2 0 90", "crate 6 0 90", "crate 8 -2 180"}},
        {"crate around 6 6", {"crate 3 0 90", "crate 0 -3 180", "crate -3 0 270", "crate 0 3 0"}},
        {"yard far=3 turn 90 at 10 0", {"crate 13 0 90"}},
    };
    for (const auto& [line, poses] : cases) {
        EXPECT_EQ(Poses(Plan(fmt::format("yard: \"param far=1\\ncrate z $far\"\nmain: {}", line))), poses) << line;
    }
}

TEST(Layout, ScatterKeepsToItsGroundAndOffEverythingElse) {
    const char* yaml = R"(
main: |
  rect 40 grass stripes 2 mown
  crate|bench scatter 150 40 40 on grass
  path 8 road -20 0 20 0
  fountain at 0 12
  bus scatter 2 4
)";
    const LayoutPlan plan = Plan(yaml);
    EXPECT_THAT(plan.FindOverlaps(), testing::IsEmpty());
    EXPECT_THAT(plan.shortfalls, testing::ElementsAre(testing::HasSubstr(":7: no room for")));
    for (const Placement& placed : plan.placements) {
        // The road is 8 wide along z = 0, so it covers z from -4 to 4. It comes after the scatter
        // line, yet scattered things must keep off it.
        if (placed.name != "bus") EXPECT_GT(std::abs(placed.position.z), 4);
    }
    // The second plan has another file name, so the scattering may depend on the text but not on
    // the name.
    EXPECT_EQ(Poses(plan), Poses(Plan(yaml)));
}

TEST(Layout, OverlapsGoByTurnedBoxes) {
    // Crates that only touch do not overlap, nor do stacked ones or those marked loose. The two
    // bus cases have the same distances along x and z and differ only in the sign of z, so upright
    // boxes around them could not tell them apart.
    const std::pair<const char*, size_t> cases[] = {
        {"crate row 3 1", 0},         {"crate row 2 .8", 1}, {"bus turn 45 row 2 3 -3", 0},
        {"bus turn 45 row 2 3 3", 1}, {"crate y 0 1", 0},    {"crate row 2 .5 loose", 0},
    };
    for (const auto& [line, count] : cases) {
        EXPECT_EQ(Plan(fmt::format("main: {}", line)).FindOverlaps().size(), count) << line;
    }
}

TEST(Layout, NodesGetTheirTemplateKindTintAndOwnData) {
    harness::AddDataFile("templates/prop", R"(
params: {group: Other, color: None}
tag: obj
BoxCollider: {}
Cargo: {group: $group, color: $color}
)");
    harness::AddDataFile("templates/wall", "tag: Wall\nBoxCollider: {isTrigger: true}");
    harness::AddDataFile("layouts/base",
                         "template: prop\nscenery: wall\ntints: {red: {color: Red}}\nkinds: {car bus: {group: Cars}}");
    harness::AddDataFile("layouts/yard", R"(
import: [base]
kinds:
  driver: {model: car, tag: moving}
main: |
  rect 50 road
  car tint red,blue,red row 3 5
  node name Route
  driver tint blue z 10 {Cargo: {route: Route}}
  bus decor z -10
)");
    Node& yard = harness::Spawn("{name: Yard, Layout: yard}");
    // The ground comes first, then three cars, the bare node, the driver and the bus, in the order
    // of their lines.
    ASSERT_EQ(yard.childCount(), 7);
    EXPECT_EQ(yard.child(0).name(), "Ground");

    const auto describe = [&](int index) {
        const Cargo* cargo = yard.child(index).Get<Cargo>();
        return cargo ? fmt::format("{} {} {}", cargo->node().tag(), cargo->group, cargo->color) : "plain";
    };
    // Red is a known tint and sets the colour, while blue has no entry and leaves the template's
    // None. The driver takes its group from the car it is modelled on but replaces the tag. The
    // bare node and the decor carry no Cargo.
    EXPECT_THAT(
        (std::array{describe(1), describe(2), describe(3), describe(4), describe(5), describe(6)}),
        testing::ElementsAre("obj Cars Red", "obj Cars None", "obj Cars Red", "plain", "moving Cars None", "plain"));
    // The route was given as a name and must resolve to the sibling node.
    EXPECT_EQ(yard.child(5).Require<Cargo>().route.get(), &yard.child(4));
    // A row of 3 at a spacing of 5 is centred, at -5, 0 and 5, and this is the last one.
    EXPECT_EQ(yard.child(3).position(), Vec3(5, 0, 0));
    EXPECT_EQ(yard.child(3).Require<BoxCollider>().size(), Model::Named("car")->bounds().size());
    EXPECT_TRUE(yard.child(6).Require<ModelRenderer>().IsLive());
    // Decor is scenery, which a bare node is not.
    EXPECT_EQ(yard.child(6).tag(), "Wall");
    EXPECT_EQ(yard.child(6).Require<BoxCollider>().size(), Model::Named("bus")->bounds().size());
    EXPECT_EQ(yard.child(4).Get<BoxCollider>(), nullptr);
}

TEST(Layout, FaultsNameTheirLine) {
    // The tested text is the third line, after main and a valid crate. A layout that contains
    // itself is reported without a line number.
    const std::pair<const char*, const char*> cases[] = {
        {"crates", ":3: 'crates' is no shape, block, kind or model"},
        {"crate at 1", ":3: 'at' takes 2 numbers"},
        {"crate scatter 3 9 on gras", ":3: 'gras' is not a colour"},
        {"path 2 road 0 0 1 1 2", ":3: points take two numbers each"},
        {"rect 2 road tint red", ":3: 'tint' means nothing"},
        {"main", "made of itself"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { Plan(fmt::format("main: |\n  crate\n  {}\n", line)); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
