/*
 * Spawns canvases from inline data and compares the edges of named nodes, in whole canvas units,
 * with worked-out boxes. Reading the edges first brings the layout up to date, so a change to the
 * screen, the tree or a text can be checked without running a frame. The cases go from single
 * rects to rows, grids and a panel fitted to its text.
 */
#include "engine/text/shaped_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_controller.h"
#include "support/harness.h"

namespace engine {
namespace {

Node& SpawnCanvas(const std::string& children) {
    return harness::Spawn("{Canvas: {}, children: [" + children + "]}");
}

/// Left, bottom, right and top in canvas units.
std::vector<int> EdgesOf(Node& canvas, std::string_view name) {
    Interface::UpdateLayout();
    const Rect box = RectTransform::Of(*canvas.Find(name)).worldRect();
    std::vector<int> edges;
    for (float pixels : {box.min.x, box.min.y, box.max.x, box.max.y})
        edges.push_back(RoundToInt(pixels / Canvas::scaleFactor()));
    return edges;
}

using Box = std::vector<int>;

TEST(Rectangles, LieWhereTheirDataSays) {
    // The canvas is 1080 by 1920 with its origin at the bottom left. Four margins run left, top,
    // right, bottom, so 30 puts the right edge at 1080 - 30 = 1050; two are horizontal, then
    // vertical. A corner anchor also puts the pivot in that corner, while centerPivot scales about
    // the middle: the box around (1010, 1850) grows from 100 to 200 units in place.
    const std::pair<std::string, Box> cases[] = {
        {"{size: [200, 100]}", {440, 910, 640, 1010}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 1050, 1900}},
        {"{anchor: top-right, size: 100, pos: [-20, -20]}", {960, 1800, 1060, 1900}},
        {"{anchor: top-right, size: 100, pos: [-20, -20], centerPivot: true, scale: 2}", {910, 1750, 1110, 1950}},
        {"{anchor: fill-bottom, height: 80, margin: [40, 0]}", {40, 0, 1040, 80}},
        {"{size: [200, 100], angle: 90}", {490, 860, 590, 1060}},
    };
    for (const auto& [rect, edges] : cases)
        EXPECT_EQ(EdgesOf(SpawnCanvas("{name: A, rect: " + rect + "}"), "A"), edges) << rect;
}

TEST(Rectangles, FollowTheScreensShape) {
    Node& canvas = SpawnCanvas("{name: A, rect: {anchor: top, size: 100, landscape: {anchor: left, scale: 2}}}");
    // On a wide screen the canvas is 1920 by 1080 units, so the left anchor centres the doubled
    // box at 540: 440 to 640. Back in portrait, the landscape settings must no longer apply.
    Screen::SetSize({1280, 720});
    EXPECT_EQ(EdgesOf(canvas, "A"), (Box{0, 440, 200, 640}));
    Screen::SetSize({1080, 2400});
    EXPECT_EQ(EdgesOf(canvas, "A"), (Box{490, 2300, 590, 2400}));
}

TEST(Rectangles, FollowTheWidthOrTheHeightWhereTheCanvasIsTold) {
    Node& node = SpawnCanvas("{name: Form, Canvas: {fitsAll: true}, children: [{name: A, rect: {size: 100}}]}");
    Canvas& canvas = node.Require<Canvas>();
    Screen::SetSize({1080, 2400});
    EXPECT_FLOAT_EQ(canvas.scale(), 1);
    // The width asks for 1080 / 1080 = 1 and the height for 2400 / 1920 = 1.25. Match blends them
    // as powers, so halfway is the square root of 1.25, not 1.125.
    const std::pair<float, float> cases[] = {{0, 1}, {1, 1.25f}, {0.5f, std::sqrt(1.25f)}};
    for (const auto& [match, scale] : cases) {
        canvas.SetMatchWidthOrHeight(match);
        EXPECT_FLOAT_EQ(canvas.scale(), scale) << match;
        EXPECT_FLOAT_EQ(node.localScale().x, scale) << match;
        // A form inside it still holds all of its units, and covers the screen.
        const Rect form = RectTransform::Of(*node.Find("Form")).worldRect();
        EXPECT_FLOAT_EQ(node.Find("Form")->worldScale().x, 1) << match;
        EXPECT_NEAR(form.width(), 1080, 0.5f) << match;
        EXPECT_NEAR(form.height(), 2400, 0.5f) << match;
    }
}

TEST(Rectangles, StayInStepWithTheirNode) {
    Node& canvas = SpawnCanvas("{name: A, rect: {anchor: bottom-left, size: 100}}");
    Node& other = SpawnCanvas("{name: B, rect: {size: 400}}");
    Node& node = *canvas.Find("A");
    const RectTransform& rect = node.Require<RectTransform>();

    // At half a pixel per unit, pixel (50, 100) is unit (100, 200). The units are what a new
    // screen size keeps.
    node.SetPosition({50, 100, 0});
    EXPECT_EQ(rect.anchoredPosition(), Vec2(100, 200));
    Screen::SetSize({1080, 2400});
    EXPECT_EQ(EdgesOf(canvas, "A"), (Box{100, 200, 200, 300}));

    // B's lower left corner is at (340, 1000), so keeping the world pose turns (100, 200) into
    // (-240, -800). Keeping the local pose afterwards carries those numbers back to the canvas.
    node.SetParent(*other.Find("B"), Keep::WorldPose);
    EXPECT_EQ(EdgesOf(other, "A"), (Box{100, 200, 200, 300}));
    EXPECT_EQ(rect.anchoredPosition(), Vec2(-240, -800));
    node.SetParent(canvas, Keep::LocalPose);
    EXPECT_EQ(EdgesOf(canvas, "A"), (Box{-240, -800, -140, -700}));
}

TEST(Layouts, ARowSharesWhatIsLeftAndFollowsItsChildren) {
    Node& canvas = SpawnCanvas(R"({rect: {anchor: bottom-left, size: [1000, 100]}, Row: {spacing: 10, padding: 20},
        children: [{name: A, rect: {size: [40, 20]}}, {name: B}, {name: C, rect: {flex: 2}}]})");
    // Padding, two gaps and A leave 1000 - 40 - 20 - 40 = 900, shared 1 to 2: B gets 300 and C
    // 600. With B inactive its gap goes too, and C gets 910.
    EXPECT_EQ(EdgesOf(canvas, "A"), (Box{20, 40, 60, 60}));
    EXPECT_EQ(EdgesOf(canvas, "C"), (Box{380, 20, 980, 80}));
    canvas.Find("B")->SetActive(false);
    canvas.Find("C")->SetAsFirstSibling();
    EXPECT_EQ(EdgesOf(canvas, "C"), (Box{20, 20, 930, 80}));
}

TEST(Layouts, AGridStartsInItsCorner) {
    // Cells are 100 units, so two columns fit into 300; three need 320 and are used only when
    // asked for, running past the edge. The start corner changes the filling order inside the
    // 210-unit block, which itself stays aligned to the top left.
    const std::pair<std::string, Box> thirdCell[] = {
        {"", {0, 190, 100, 290}},
        {"startCorner: bottomRight", {110, 300, 210, 400}},
        {"startAxis: vertical, rows: 2", {110, 300, 210, 400}},
        {"columns: 3", {220, 300, 320, 400}},
    };
    for (const auto& [settings, edges] : thirdCell) {
        Node& canvas =
            SpawnCanvas("{rect: {anchor: bottom-left, size: [300, 400]}, Grid: {spacing: 10, align: top-left, " +
                        settings + "}, children: [{name: 'C${number}', repeat: 4}]}");
        EXPECT_EQ(EdgesOf(canvas, "C3"), edges) << settings;
    }
}

TEST(Layouts, AFittedPanelGrowsWithNestedTextAndThenRests) {
    Node& canvas = SpawnCanvas(R"({name: Panel, rect: {anchor: bottom-left, width: 300}, Column: {padding: 10},
        SizeFitter: height, children: [{Column: {}, children: [{Label: {text: one, size: 50}}]}]})");
    // One line takes 60 units and the padding 20. The longer text wraps to two lines, giving 120 +
    // 20 = 140.
    EXPECT_EQ(EdgesOf(canvas, "Panel"), (Box{0, 0, 300, 80}));
    Label& label = *canvas.GetInChildren<Label>();
    label.SetText("one two three four");
    EXPECT_EQ(EdgesOf(canvas, "Panel"), (Box{0, 0, 300, 140}));

    const auto work = [] { return std::pair(LayoutController::arrangeCount(), ShapedText::count()); };
    const auto before = work();
    // Setting the same text, idle frames and the overflow query must neither arrange a layout nor
    // shape a text again.
    label.SetText(label.text());
    harness::RunFrames(3);
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(work(), before);
}

}  // namespace
}  // namespace engine
