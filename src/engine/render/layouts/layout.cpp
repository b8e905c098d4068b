#include "engine/render/layouts/layout_plan.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/node_definition.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

/// Fills its node from a file of data/layouts/: a child "Ground", then one child for each placement. They are
/// there as soon as the file is read, so they come to life together with the rest of the tree.
class Layout final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("name", _name); }

private:
    void AfterLoad() override {
        const LayoutPlan plan = LayoutPlan::Load(_name);
        if (plan.ground) {
            auto& ground = node().CreateChild("Ground").Add<ModelRenderer>();
            ground.SetModel(plan.ground);
            ground.SetGround(true);
        }
        // The first placement of each kind is read from data; the others are copies of it, which is much faster.
        std::vector<Node*> firsts(plan.nodes.size());
        for (const Placement& placement : plan.placements) {
            Node*& first = firsts[placement.node];
            Node& placed = first ? first->Copy(node())
                                 : TreeBuilder::Graft(NodeDefinition::Expand(plan.nodes[placement.node]), node());
            if (!first) first = &placed;
            Dress(placed, placement);
            if (auto* listener = placed.Get<PlacementListener>()) listener->OnPlaced(placement);
        }
    }

    static void Dress(Node& placed, const Placement& placement) {
        placed.SetName(placement.name);
        placed.SetLocalPosition(placement.position);
        placed.SetLocalRotation(AngleAxis(placement.turn, kUp));
        placed.SetLocalScale(Vec3(placement.scale));
        if (!placement.model) return;
        ModelRenderer* renderer = placed.GetInChildren<ModelRenderer>(Search::IncludeInactive);
        if (!renderer) renderer = &placed.Add<ModelRenderer>();
        renderer->SetModel(placement.model);
        renderer->SetTint(placement.tints[0]);
        renderer->SetSecondTint(placement.tints[1]);
    }

    std::string _name;
};

ENGINE_COMPONENT(Layout);

}  // namespace
}  // namespace engine
