/*
 * Gathers the showing nodes of all canvases into one list from back to front. Drawing walks it
 * forwards and hit testing backwards, so what is drawn last is touched first. Collecting settles
 * the layout, then walks each live, enabled root depth first, handing clip, alpha and input state
 * down by value. The batcher and the pointer router are statics that last from frame to frame.
 */
#include "engine/ui/interface.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/batcher.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/pointer.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

template <class T, class Visit>
void ForEachLive(const Node& node, Visit visit) {
    // Goes by index and asks for the size each turn, so no iterator is held while `visit` runs.
    for (size_t i = 0; i < node.components().size(); ++i) {
        Component& component = *node.components()[i];
        if (T* found = component.IsLive() ? dynamic_cast<T*>(&component) : nullptr) visit(*found);
    }
}

Rect WholeScreen() {
    return {Vec2(0), Vec2(Screen::size())};
}

/// Lists the nodes that show, in one sheet for each canvas that has its own place in the order.
class Collector {
public:
    void AddRoot(const Canvas& root) {
        const bool onScreen = root.space() == Canvas::Space::Screen;
        // Nodes of a canvas in the world start out taking no input, so a hit test passes them over
        // unless an element's Affect changes that.
        if (root.enabled())
            Visit(root.node(), root, {.clip = WholeScreen(), .takesInput = onScreen}, NewSheet(root, root));
    }

    std::vector<ShownNode> InOrder() {
        std::vector<ShownNode> all;
        for (const auto& [rank, sheet] : _sheets) all.insert(all.end(), sheet.begin(), sheet.end());
        return all;
    }

private:
    using Sheet = std::vector<ShownNode>;

    Sheet& NewSheet(const Canvas& root, const Canvas& canvas) {
        // False sorts before true, so a world canvas of order 50 still comes before a screen
        // canvas of order -10.
        const std::pair rank(root.space() == Canvas::Space::Screen, canvas.sortOrder());
        // Equal ranks keep the order in which they were added. A multimap does not move its
        // entries, so sheet references held further up the recursion survive later insertions.
        return _sheets.emplace(rank, Sheet())->second;
    }

    void Visit(Node& node, const Canvas& root, Inherited inherited, Sheet& parentSheet) {
        const Canvas* canvas = node.Get<Canvas>();
        if (canvas && !canvas->enabled()) return;
        Sheet* sheet = &parentSheet;
        // A nested canvas with its own order leaves its parent's sheet and clip, but keeps the
        // inherited alpha and greying. The root is excepted because AddRoot has already made its
        // sheet.
        if (canvas && canvas != &root && canvas->HasSortOrder()) {
            sheet = &NewSheet(root, *canvas);
            inherited.clip = WholeScreen();
        }
        RectTransform& rect = RectTransform::Of(node);
        // Must come before the node is listed, so that its elements affect the node itself as well
        // as its children. `inherited` is a copy, so siblings are untouched.
        ForEachLive<Element>(node, [&](const Element& element) { element.Affect(inherited); });
        sheet->push_back({&node, &rect, &root, inherited});
        for (int i = 0; i < node.childCount(); ++i) {
            if (node.child(i).IsActive()) Visit(node.child(i), root, inherited, *sheet);
        }
    }

    /// By whether they are on the screen, so that what stands in the world lies behind, and then by sort order.
    std::multimap<std::pair<bool, int>, Sheet> _sheets;
};

bool StopsTouches(const ShownNode& shown) {
    bool stops = false;
    ForEachLive<IPointerHandler>(*shown.node, [&](auto&) { stops = true; });
    ForEachLive<IDragHandler>(*shown.node, [&](auto&) { stops = true; });
    ForEachLive<Graphic>(*shown.node, [&](const Graphic& graphic) { stops |= graphic.blocks(); });
    return stops;
}

/// From a node's space to screen pixels; nothing when it stands in the world and no camera sees it.
std::optional<Mat4> ToScreen(const ShownNode& shown) {
    if (shown.root->space() == Canvas::Space::Screen) return shown.node->worldMatrix();
    const Camera* camera = Camera::main();
    // Only the node's origin is tested, so the whole node goes when that point is not in front of
    // the camera.
    if (!camera || camera->WorldToScreen(shown.node->position()).z <= 0) return std::nullopt;
    const Vec3 half(Vec2(Screen::size()) / 2.f, 1);
    // Takes -1..1 to pixels: with a width of 800, x = -1 gives -400 + 400 = 0 and x = 1 gives 800.
    // The shift is multiplied by w, so it also holds before the perspective divide.
    return glm::scale(glm::translate(Mat4(1), half), half) * camera->view().matrix() * shown.node->worldMatrix();
}

const Connection kOverlay = Renderer::onOverlay().ConnectForever([](Size target) { Interface::Draw(target); });

}  // namespace

std::vector<ShownNode> Interface::Collect() {
    UpdateLayout();
    Collector collector;
    for (const Canvas* canvas : Canvas::all()) {
        // Nested canvases are reached through their root; adding them here would list their nodes
        // twice.
        if (canvas->IsLive() && canvas->IsRoot()) collector.AddRoot(*canvas);
    }
    return collector.InOrder();
}

Node* Interface::HitTest(Vec2 screenPoint) {
    return HitTest(Collect(), screenPoint);
}

Node* Interface::HitTest(const std::vector<ShownNode>& shown, Vec2 screenPoint) {
    // A node that fails one of these tests does not end the search; the touch goes on to what lies
    // behind it.
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const ShownNode& it) {
        return it.inherited.takesInput && it.inherited.clip.Contains(screenPoint) && it.rect->Contains(screenPoint) &&
               StopsTouches(it) && World::MayRun(it.node->handle());
    });
    return hit == shown.rend() ? nullptr : hit->node;
}

void Interface::UpdateLayout() {
    LayoutController::ArrangeAllPending();
}

void Interface::DispatchInput() {
    static PointerRouter router;
    router.Dispatch();
}

int Interface::Draw(Size target) {
    static Batcher batcher;
    for (const ShownNode& shown : Collect()) {
        if (shown.inherited.alpha <= 0 || shown.inherited.clip.IsEmpty()) continue;
        ForEachLive<Graphic>(*shown.node, [&](Graphic& graphic) {
            const std::optional<Mat4> toScreen = ToScreen(shown);
            if (!toScreen || graphic.alpha() <= 0) return;
            // A copy for this graphic alone, so that its greying does not spread to other graphics
            // on the node.
            Inherited inherited = shown.inherited;
            inherited.greyed |= graphic.greyed();
            Painter painter(batcher, *toScreen, inherited);
            Guard([&] { graphic.Draw(painter); }, [&] { return shown.node->Path(); });
        });
    }
    return batcher.Flush(Screen::size(), target);
}

}  // namespace engine
