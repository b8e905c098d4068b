#include "engine/render/layouts/layout_plan.h"
#include "game/world/props/path_movement.h"
#include "game/world/props/people_movement.h"
#include "game/world/props/polyline.h"

namespace nebrix {
namespace {

/// Gives the mover on its node a Polyline of its own: the way that the layout placed it `along`, or else a copy of
/// the beat among its children, a loop on the ground as seen from where the mover stands.
class LayoutRoute final : public engine::Component, public engine::PlacementListener {
public:
    void OnPlaced(const engine::Placement& placement) override {
        auto& route = node().parent()->CreateChild("Route").Add<Polyline>();
        if (const auto& track = placement.track) {
            route.nodes = track->points;
            return Follow(route, track->NextPoint(placement.position), track->closed);
        }
        const auto* beat = node().GetInChildren<Polyline>(engine::Search::IncludeInactive);
        if (!beat) throw std::invalid_argument(placement.source + ": this mover must be placed 'along' a way");
        // Drawn about the mover's spot, then laid into the location.
        route.node().SetPosition(placement.position);
        route.nodes.clear();
        for (engine::Vec3 point : beat->nodes) {
            route.nodes.emplace_back(placement.matrix() * engine::Vec4(point, 1));
            route.nodes.back() -= placement.position;
        }
        route.CorrectPositionPolyline();
        Follow(route, 0, true);
    }

private:
    void Follow(Polyline& route, int nextPoint, bool closed) {
        if (auto* walker = node().Get<PeopleMovement>()) return walker->SetPath(route, nextPoint, closed);
        node().Require<PathMovement>().SetPath(route, nextPoint, closed);
    }
};

ENGINE_COMPONENT(LayoutRoute);

}  // namespace
}  // namespace nebrix
