/*
 * Builds models from short lines of the model language and checks their meshes, bounds, colours,
 * reduced meshes and error messages. Each case is wrapped in a file that also holds a palette and
 * a small brick, so lines can refer to both. Volume serves as a test of the geometry: a wrong
 * winding or a missing face changes the result.
 */
#include "engine/render/model.h"

#include <gmock/gmock.h>

#include "support/harness.h"

namespace engine {
namespace {

/// Each model is in a file of its own, where its first line is line 4.
ModelPtr Build(std::string_view lines) {
    static int count = 0;
    const std::string file = fmt::format("test{}", ++count);
    std::string yaml = "palette: {own: 102030, pair: 'red,own'}\nbrick: box 2 1 1 A\nit: |\n  ";
    for (char letter : lines) yaml += letter == ';' ? "\n  " : std::string(1, letter);
    harness::AddDataFile("models/" + file, yaml + "\n");
    return Model::Named(file + "/it");
}

/// Positive only when the faces are wound outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle. On a
    // closed mesh the position of the origin cancels out; on an open one it generally does not.
    for (size_t i = 0; i < mesh.indices().size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices()[mesh.indices()[i + k]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwards) {
    // Mirroring in x and z makes four boxes, 4 * 24 = 96, and like the scale of -1 it would count
    // negative if the winding were not turned back. The rod is 5 long with a radius of 1, so 5 pi.
    // The slab's outline has an area of 3 and a thickness of 2, and both directions of drawing it
    // must give 6.
    const std::pair<const char*, float> cases[] = {
        {"box 2 3 4 red", 24},
        {"box 2 3 4 red at 5 0 1 mx mz", 96},
        {"prism 2 3 4 red", 12},
        {"ramp 2 3 4 red", 12},
        {"frame 4 1 4 1 red", 12},
        {"cyl 2 1 red sides 64", kPi},
        {"cone 2 3 red sides 64", kPi},
        {"ball 2 red sides 64", 4 * kPi / 3},
        {"dome 2 1 red sides 64", 2 * kPi / 3},
        {"lathe 1 0 1 1 red sides 64", kPi},
        {"torus 5 1 red sides 64", 0.6495f * 4 * kPi},
        {"rod 2 0 0 0 3 -4 0 red sides 64", 5 * kPi},
        {"slab 2 0 0 2 0 2 2 1 1 0 2 red", 6},
        {"slab 2 0 2 1 1 2 2 2 0 0 0 red", 6},
        {"brick scale -1 1 1", 2},
    };
    // The tolerance of 2 percent leaves room for round shapes made of 64 flat sides.
    for (const auto& [lines, volume] : cases) EXPECT_NEAR(Volume(Build(lines)->mesh), volume, volume / 50) << lines;
}

TEST(Model, PartsGoWhereTheirLinesSay) {
    // Parts stand on y = 0 and are turned before they are moved: a box 2 by 4 turned by 90 is 4
    // wide, so at x = 1 it spans -1 to 3. Each brick marked on rests on the one before, and the
    // last is raised by 1 more, so the top is at 4. In the final case h is 4, giving two boxes of
    // height 4 - 2 = 2 at x = 0 and 3.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"box 2 1 4 red turn 90 at 1 2 3", {-1, 2, 2}, {3, 3, 4}},
        {"box 1 4 1 red rz 90", {-2, 0, -0.5f}, {2, 1, 0.5f}},
        {"box 1 1 1 red row 3 2 1 0", {-2.5f, 0, -0.5f}, {2.5f, 3, 0.5f}},
        {"box 1 1 1 red z 3 ring 4 x 10", {6.5f, 0, -3.5f}, {13.5f, 1, 3.5f}},
        {"brick;brick on;brick on y 1", {-1, 0, -0.5f}, {1, 4, 0.5f}},
        {"box 4 2 6 red y 1;brick flanks;box 1 1 2 red front", {-2.5f, 1, -3}, {2.5f, 3, 4}},
        {"param w=2 h=$w*2;for $w box $w $h-(1+1) 1 red x $i*3  # two", {-1, 0, -0.5f}, {4, 2, 0.5f}},
    };
    for (const auto& [lines, min, max] : cases) {
        const Bounds bounds = Build(lines)->bounds();
        EXPECT_LT(glm::distance(bounds.min, min) + glm::distance(bounds.max, max), 1e-3f) << lines;
    }
}

TEST(Model, ColoursReachSubModels) {
    const auto firstColor = [](const ModelPtr& model) { return glm::ivec3(model->mesh.vertices()[0].color); };
    const glm::ivec3 own(0x10, 0x20, 0x30);
    EXPECT_EQ(firstColor(Build("brick tint own")), own);
    EXPECT_EQ(glm::ivec3(Build("flat_roof color=own*2")->mesh.vertices().back().color), own * 2);
    // The pair lists red and own, which the copies take in turn, so the last vertex belongs to the
    // second copy and has the second colour.
    EXPECT_EQ(glm::ivec3(Build("brick tint pair row 2 3")->mesh.vertices().back().color), own);
}

TEST(Model, StandInsLeaveOutWhatDoesNotShow) {
    const ModelPtr model = Build("box 8 8 8 red bevel .2;box .2 .2 .2 red on row 5 1;box 7 1 7 red y 3");
    // Five faces of a box make 10 triangles, so 20 fits two plain boxes without the bevel and the
    // tiny row. The shadow needs only one, as the 7 wide box lies wholly inside the 8 wide one.
    EXPECT_EQ(model->simpleMesh.triangleCount(), 20);
    EXPECT_EQ(model->shadowMesh.triangleCount(), 10);
}

TEST(Model, FaultsNameTheirLine) {
    // An unknown word and a known word that does not suit the shape get different messages.
    // Placing a part on the front needs an earlier box to refer to, and a huge count is refused
    // before anything is built from it.
    const std::pair<const char*, const char*> cases[] = {
        {"brick;box 1 1 red", ":5: 'box' takes 3 numbers"},
        {"box 1 1 1 rde", ":4: 'rde' is not a colour"},
        {"box 1 1 1 red bevle .1", ":4: 'bevle' is unknown"},
        {"ball 1 red bevel .1", ":4: 'bevel' means nothing"},
        {"box 1 1/0 1 red", ":4: '1/0' is not a number"},
        {"box $w 1 1 red", ":4: there is no parameter '$w'"},
        {"brick w=2", ":4: there is no parameter 'w'"},
        {"bricks", ":4: 'bricks' is neither a shape nor a model"},
        {"quad 1 1 red front", ":4: there is no box"},
        {"brick row 1e9 1", ":4: a count must be"},
        {"it", "made of itself"},
    };
    for (const auto& [lines, message] : cases) {
        EXPECT_THAT([&] { Build(lines); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message))) << lines;
    }
}

}  // namespace
}  // namespace engine
