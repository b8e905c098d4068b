/*
 * Checks that merging a piece's mesh into its group does not move it, on a root that is both
 * shifted and turned.
 */
#include <gtest/gtest.h>

#include "engine/render/model_renderer.h"
#include "support/harness.h"

namespace nebrix {
namespace {

TEST(Scenery, CombinedPiecesLieWhereTheyWereOnATurnedLocation) {
    engine::Node& root = harness::Spawn(R"(
name: Root
position: [10, 0, 20]
rotation: 90
LocationRescale: {}
children:
  - name: Group
    position: [3, 0, 0]
    MeshCombiner: {}
    ModelRenderer: {}
    children: [{name: Piece, position: [0, 0, 7], ModelRenderer: car, IsCombinedMesh: {}}]
)");
    const auto& piece = root.Find("Piece")->Require<engine::ModelRenderer>();
    const auto& group = root.Find("Group")->Require<engine::ModelRenderer>();
    // The bounds are taken before the clock runs, because the piece's own renderer is switched off
    // once the group draws the merged mesh.
    const engine::Bounds before = piece.worldBounds();
    harness::RunSeconds(0.6f);
    EXPECT_FALSE(piece.enabled());
    EXPECT_LT(glm::distance(group.worldBounds().min, before.min), 0.01f);
    EXPECT_LT(glm::distance(group.worldBounds().max, before.max), 0.01f);
}

}  // namespace
}  // namespace nebrix
