#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/match/food/obj_score.h"
#include "game/world/size_levels.h"

namespace nebrix {
namespace {

using engine::Node;

/// A wider thing has further to fall, and is pulled down harder to take no longer.
constexpr float kPull = 60;
constexpr float kPullPerWidth = 10;

/// Goes after a Layout, and makes what that has placed ready for a match.
class LocationObjects final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("spawnPoints", _spawnPoints); }

private:
    void AfterLoad() override {
        for (Node* spawn : node().FindAllTagged("spawn")) spawn->SetParent(*_spawnPoints, engine::Keep::LocalPose);
    }

    // A parent is created before its children, so the objects never see their colliders unfitted.
    void OnCreate() override {
        const SizeLevels levels = SizeLevels::Shared();
        for (Node* thing : node().children()) {
            if (thing->Get<ObjScore>()) Fit(*thing, levels);
        }
    }

    static void Fit(Node& thing, const SizeLevels& levels) {
        auto& box = thing.Require<engine::BoxCollider>();
        const float scale = thing.localScale().x;
        const engine::Vec3 size = box.size();
        const engine::Vec2 footprint = levels.Fit(engine::Vec2(size.x, size.z) * scale) / scale;
        box.SetSize({footprint.x, size.y, footprint.y});
        const float width = std::max(footprint.x, footprint.y) * scale;
        thing.Require<engine::ConstantForce>().SetForce(-engine::kUp * (kPull + kPullPerWidth * width));
    }

    engine::Ref<Node> _spawnPoints;
};

ENGINE_COMPONENT(LocationObjects);

}  // namespace
}  // namespace nebrix
