/*
 * Checks the renderer by the colour of single pixels. The fixture builds a stage of camera, sun
 * and white ground, the tests add cubes and holes, and ColorAt projects a world point to the
 * screen and looks up that pixel in a capture. The colour helpers then sort the result into white
 * ground, red cube or dark pit. The last two tests read a texture back through a framebuffer
 * instead, one drawn by a camera and one by a picture.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/light.h"
#include "engine/render/model_renderer.h"
#include "engine/render/picture.h"
#include "support/harness.h"

namespace engine {
namespace {

/// White ground seen steeply from the south, with the sun in the west.
class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        harness::AddDataFile("models/test", "cube: box 2 2 2 A glow\nfloor: tile 80 80 FFFFFF");
        // The pitch aims the camera at the origin: 40 down over 20 forward is a slope of 2, whose
        // angle is about 63.4 degrees. The sun shines down at 45 degrees toward +X, so a shadow
        // reaches as far as its caster is high.
        stage = &harness::Spawn(R"(
name: Stage
children:
  - {name: Camera, position: [0, 40, -20], rotation: [63.4, 0, 0], Camera: {fieldOfView: 50, layers: [Default]}}
  - {name: Sun, rotation: [45, 90, 0], Light: {}}
  - {name: Ground, ModelRenderer: {model: test/floor, ground: true}}
)");
    }

    static ModelRenderer& AddCube(Vec3 position) {
        Node& cube = harness::Spawn("{name: Cube, ModelRenderer: {model: test/cube, tint: FF0000}}");
        cube.SetPosition(position);
        return cube.Require<ModelRenderer>();
    }

    static void AddHole(float x) {
        // fmt turns doubled braces into single ones, so only the lone {} takes x and the rest
        // comes out as YAML.
        harness::Spawn(fmt::format("{{use: world/hole, position: [{}, 0, 0], scale: 8, Hole: {{tint: 00FF00}}}}", x));
    }

    /// The colour on screen where that point of the world is.
    static glm::ivec3 ColorAt(Vec3 point) {
        // The projection ignores what stands in front, so a buried point yields the colour of the
        // ground that hides it.
        const Size pixel(Camera::main()->WorldToScreen(point));
        return Renderer::Capture().at(pixel.x, pixel.y);
    }

    static bool IsWhite(glm::ivec3 color) { return std::min({color.r, color.g, color.b}) > 225; }
    static bool IsRed(glm::ivec3 color) { return color.r > 150 && color.g < 30; }
    static bool IsDark(glm::ivec3 color) { return color.r < 80 && color.g < 80; }

    Node* stage = nullptr;
};

TEST_F(RendererTest, ShadowsFallOnceAndAwayFromTheSun) {
    AddCube({0, 0, 0});
    const glm::ivec3 shade = ColorAt({2, 0, 0});
    EXPECT_FALSE(IsWhite(shade));
    EXPECT_TRUE(IsWhite(ColorAt({-2, 0, 0})));
    // This shadow covers x = 2 as well, so an equal shade shows that overlapping shadows do not
    // add up.
    AddCube({-0.5f, 0, 0});
    EXPECT_EQ(ColorAt({2, 0, 0}), shade);

    // The middle of this cube is at y = 20. Falling 20 at 45 degrees moves 20 along +X, so its
    // shadow lands at -22 + 20 = -2.
    AddCube({-22, 19, 6});
    EXPECT_EQ(ColorAt({-2, 0, 6}), shade) << "a caster out of view";
}

TEST_F(RendererTest, WhatSinksShowsOnlyThroughHolesAndDarkens) {
    Node& cube = AddCube({0, -3, 0}).node();
    EXPECT_TRUE(IsWhite(ColorAt({0, -1, 0})));
    AddHole(0);
    EXPECT_TRUE(IsRed(ColorAt({0, -1, 0})));
    // The top is now at y = -9. The line from the camera to it crosses the ground at about z =
    // -0.4, inside the hole, so it is depth and not the ground that darkens it.
    cube.SetPosition({0, -11, 4});
    EXPECT_TRUE(IsDark(ColorAt({0, -9, 4})));

    // Half sunk and away from the hole: the top shows, but the ground covers the south face below
    // y = 0.
    cube.SetPosition({0, -1, -9});
    EXPECT_TRUE(IsRed(ColorAt({0, 1, -9})));
    EXPECT_TRUE(IsWhite(ColorAt({0, -0.7f, -10})));
}

TEST_F(RendererTest, OverlappingHolesAreOneOpening) {
    AddHole(0);
    EXPECT_GT(ColorAt({4.4f, 0, 0}).g, 200) << "the rim";
    AddHole(5);
    // The point at 4.4 is on the first rim but 0.6 from the second centre, and the point at 0.6 is
    // the reverse, so each rim must vanish inside the other hole.
    EXPECT_TRUE(IsDark(ColorAt({4.4f, 0, 0})));
    EXPECT_TRUE(IsDark(ColorAt({0.6f, 0, 0})));
}

/// Keeps holes within two units of the origin across X, as a walled arena would.
class NarrowBounds final : public Drawable {
public:
    void Describe(Fields&) override {}
    // The limit is 2 to either side in X and none along Z, which is why the rim at z = 4.4
    // survives in the test below.
    void Submit(DrawList& list) const override { list.SetHoleBounds({Mat4(1), Vec2(2, kInfinity)}); }
};

TEST_F(RendererTest, HolesAreCutOffAtTheirBounds) {
    AddHole(0);
    EXPECT_TRUE(IsDark(ColorAt({2.8f, 0, 0})));
    EXPECT_GT(ColorAt({4.4f, 0, 0}).g, 200) << "the rim";
    // Casts no shadow, as the sun would throw one toward +X, over ground that has to read as white
    // once the cube is cut off at x = 2.
    harness::Spawn(
        "{position: [2, 0, 7], ModelRenderer: {model: test/cube, tint: FF0000, castsShadow: false, bounded: true}}");
    EXPECT_TRUE(IsRed(ColorAt({2.6f, 1, 7})));
    stage->Add<NarrowBounds>();
    EXPECT_TRUE(IsWhite(ColorAt({2.8f, 0, 0}))) << "the ground beyond stays whole";
    EXPECT_TRUE(IsWhite(ColorAt({-2.8f, 0, 0})));
    EXPECT_TRUE(IsDark(ColorAt({1.2f, 0, 0})));
    EXPECT_TRUE(IsWhite(ColorAt({4.4f, 0, 0}))) << "and so does the rim";
    EXPECT_GT(ColorAt({0, 0, 4.4f}).g, 200);
    EXPECT_TRUE(IsWhite(ColorAt({2.6f, 1, 7}))) << "as what is bounded like it";
    EXPECT_TRUE(IsRed(ColorAt({1.4f, 1, 7})));
    AddCube({2, -2.5f, 0});
    EXPECT_TRUE(IsWhite(ColorAt({2.8f, -0.7f, 0}))) << "nor shows what sinks beneath it";
    EXPECT_TRUE(IsRed(ColorAt({1.2f, -0.7f, 0})));
}

TEST_F(RendererTest, MaterialsLayersAndLightChangeWhatIsSeen) {
    ModelRenderer& cube = AddCube({0, 0, 0});
    cube.SetCastsShadow(false);
    cube.SetMaterial(std::make_shared<Material>(Material{.color = Color().WithAlpha(0.5f), .blend = Blend::Alpha}));
    // The red tint has no green of its own, so what is left is half the green of the ground
    // behind, near 244 / 2 = 122.
    EXPECT_NEAR(ColorAt({0, 2, 0}).g, 122, 10);
    cube.SetMaterial(nullptr);
    EXPECT_TRUE(IsRed(ColorAt({0, 2, 0})));
    // The stage camera lists only the Default layer, so the cube drops out of its view.
    cube.node().SetLayer(Layer::Named("Preview"));
    EXPECT_TRUE(IsWhite(ColorAt({0, 2, 0})));

    stage->GetInChildren<Light>()->SetColor({1, 0, 0});
    EXPECT_TRUE(IsRed(ColorAt({5, 0, 5})));
    harness::Spawn("{name: Lamp, position: [5, 1, 5], Light: {type: point, color: 00FF00, range: 6}}");
    EXPECT_GT(ColorAt({5, 0, 5}).g, 150);
}

TEST_F(RendererTest, ADisabledCameraDrawsItsTextureOnlyWhenAsked) {
    auto& camera = harness::Spawn(R"(
{position: [0, 1, -9], Camera: {enabled: false, orthographic: true, orthographicSize: 3, texture: 32}}
)")
                       .Require<Camera>();
    const auto middle = [&] {
        // Draws a frame before reading, so that a camera drawing unasked would be caught here.
        Renderer::DrawFrame();
        return gl::Framebuffer(camera.texture()->Resolve()).Read().at(16, 16);
    };
    Node& cube = AddCube({0, 0, 0}).node();
    EXPECT_EQ(middle(), Pixel(0));
    camera.RenderOnce();
    harness::RunFrames(2);
    EXPECT_EQ(middle(), Pixel(255, 0, 0, 255));
    cube.SetActive(false);
    // The cube is gone but the texture still shows it, because nobody asked the camera for another
    // picture.
    EXPECT_EQ(middle(), Pixel(255, 0, 0, 255));
}

TEST_F(RendererTest, APictureFitsItsModelOnNothing) {
    const auto picture = LoadValue<Picture>(DataNode::Parse("{model: test/cube, tint: 0000FF, size: 64}", "picture"));
    const TexturePtr texture = picture.ToTexture();
    const Bitmap bitmap = gl::Framebuffer(texture->Resolve()).Read();
    EXPECT_EQ(bitmap.at(32, 32), Pixel(0, 0, 255, 255));
    EXPECT_EQ(bitmap.at(1, 1), Pixel(0));
    // OpenGL holds an error until it is read, so this also covers the calls made above.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace engine
