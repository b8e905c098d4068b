/*
 * Checks that a link to a prefab makes its instance on the first request and hands back the same
 * one afterwards.
 */
#include "game/services/soft_link.h"

#include "support/harness.h"

namespace nebrix {
namespace {

struct LinkHolder final : engine::Component {
    void Describe(engine::Fields& fields) override { fields.Required("link", link); }

    SoftLink<engine::Node> link;
};
ENGINE_COMPONENT(LinkHolder);

TEST(SoftLink, CreatesOnceUnderItsOwnRootAndCountsAsCreatedOnlyAfterTheCallback) {
    const engine::Node& original = harness::Spawn(
        "{name: Menu, LinkHolder: {link: {prefab: {name: Window}, root: Overlays}}, children: [{name: Overlays}]}");
    // The link is copied along with the menu, so its root has to be the Overlays of the copy and
    // not that of the original.
    engine::Node& menu = original.Copy(engine::World::scene());
    SoftLink<engine::Node>& link = menu.Require<LinkHolder>().link;
    EXPECT_EQ(link.TryGetInstance(), nullptr);

    int calls = 0;
    const auto initialize = [&](engine::Node&) {
        ++calls;
        // The window already exists here, yet the link must not report it until the callback has
        // returned.
        EXPECT_EQ(link.TryGetInstance(), nullptr);
    };
    engine::Node& window = link.GetInstance(initialize);
    EXPECT_EQ(&link.GetInstance(initialize), &window);
    EXPECT_EQ(link.TryGetInstance(), &window);
    EXPECT_EQ(window.parent(), menu.Find("Overlays"));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace nebrix
