/*
 * Turns the shape lines of a layout into flat, coloured polygons and then into one mesh. For each
 * copy of a line a builder makes patches about the origin, and Place moves them into the copy's
 * frame. Add may be called many times, but Finish has to come next: it sorts the patches into
 * painting order, and ColorAt searches that same list from its end to find what lies on top. The
 * group and layer numbers given along the way decide that order.
 */
#include "engine/render/layouts/ground.h"

#include <algorithm>

#include "engine/base/stable_sort.h"
#include "engine/render/layouts/route.h"

namespace engine {
namespace {

using Patch = Ground::Patch;

constexpr int kCornerSteps = 5;
constexpr int kDiscSides = 32;
constexpr int kBlobLobes = 9;
constexpr float kJointWidth = 0.09f;
constexpr int kFillLayer = 100;

// Ground points have two coordinates, the second being the world's z. The moved height is dropped.
Vec2 Moved(const Mat4& frame, Vec2 point) {
    const Vec4 moved = frame * Vec4(point.x, 0, point.y, 1);
    return {moved.x, moved.z};
}

Polygon Rectangle(Vec2 center, Vec2 size) {
    Polygon corners = RoundedRectangle(size, 0, 1);
    for (Vec2& corner : corners) corner += center;
    return corners;
}

/// One copy of a line's shape, about the origin.
class PatchBuilder {
public:
    PatchBuilder(ScriptLine& line, const ModelScope& scope, size_t copy, Random& random)
        : _line(line), _scope(scope), _copy(copy), _random(random) {}

    std::vector<Patch> Build() && {
        _line.command() == "path" ? AddPath() : AddArea();
        return std::move(_patches);
    }

private:
    void Add(std::vector<Polygon> faces, const Clause& colored, int layer, bool isMarking = false) {
        const std::vector<Swatch> choices = _scope.Colors(colored.names[0]);
        const bool isRandom = colored.names[0].find('|') != std::string::npos;
        // Without a '|' the copies take turns: with three choices, copy 4 gets index 1.
        Swatch swatch = isRandom ? _random.Pick(choices) : choices[_copy % choices.size()];
        if (swatch.paint.tint != 0) _line.Fail("the ground has no tints");
        swatch.paint.glows = _line.Flag("glow");
        _patches.push_back({std::move(faces), std::move(swatch), layer, isMarking});
    }

    /// Calls `add(edge, from, to)` for each edge, by distance from the outside, and returns their whole width.
    template <class AddEdge>
    float ForEachEdge(AddEdge add) {
        // Clause 0 is the head, so the search starts after it. Edges of 0.5 and 0.3 are reported
        // as 0 to 0.5 and 0.5 to 0.8, and 0.8 is returned.
        float inset = 0;
        for (size_t i = 1; i < _line.clauseCount(); ++i) {
            if (_line.keyword(i) != "edge") continue;
            const Clause& edge = _line.Take(i, 1, 1);
            add(edge, inset, inset + edge.numbers[0]);
            inset += edge.numbers[0];
        }
        return inset;
    }

    void AddPath() {
        const Clause& head = _line.Head({5, Arity::kAny}, 1);
        const Route route = Route::Read(_line, std::span(head.numbers).subspan(1));
        const float half = head.numbers[0] / 2;
        int layer = 0;
        // Each edge is painted right across the path, and what follows covers its middle: a width
        // of 4 with an edge of 0.5 gives a strip from -2 to 2 under a fill from -1.5 to 1.5.
        const float inset = ForEachEdge(
            [&](const Clause& edge, float from, float) { Add(route.Strip(from - half, half - from), edge, layer++); });
        Add(route.Strip(inset - half, half - inset), head, kFillLayer);
        if (const Clause* dash = _line.Option("dash", {0, 2}, 1)) {
            const Vec2 size(dash->NumberOr(1, 0.28f), dash->NumberOr(0, 2.2f));
            std::vector<Polygon> dashes;
            for (const Mat4& station : route.Stations(2 * size.y)) {
                for (Vec2& corner : dashes.emplace_back(Rectangle({}, size))) corner = Moved(station, corner);
            }
            Add(std::move(dashes), *dash, kFillLayer + 1, true);
        }
    }

    void AddArea() {
        const bool isPolygon = _line.command() == "poly";
        const Clause& head = _line.Head(isPolygon ? Arity(6, Arity::kAny) : Arity(1, 2), 1);
        // The winding is fixed first so that Strip and Offset measure inward from the outline.
        const Route outline{Clockwise(Outline(head)), true};
        const float inset = ForEachEdge(
            [&](const Clause& edge, float from, float to) { Add(outline.Strip(from, to), edge, kFillLayer); });
        // Patches hold convex faces. A rectangle or disc is one already, while blobs and polygons
        // have to be cut into triangles.
        const bool isConvex = !isPolygon && _line.command() != "blob";
        const Polygon inside = outline.Offset(inset);
        const std::vector<Polygon> faces = isConvex ? std::vector<Polygon>{inside} : Triangulate(inside);
        if (!_line.Flag("open")) Add(faces, head, kFillLayer);
        for (const char* pattern : {"stripes", "checks", "tiles"}) {
            if (const Clause* clause = _line.Option(pattern, 1, 1)) AddPattern(*clause, inside, faces);
        }
    }

    Polygon Outline(const Clause& head) {
        const Vec2 size(head.numbers.front(), head.numbers.back());
        if (head.keyword == "rect") return RoundedRectangle(size, _line.NumberOr("round", 0), kCornerSteps);
        if (head.keyword == "disc") return Ellipse(size, _line.Count(_line.NumberOr("sides", kDiscSides), 3));
        if (head.keyword == "poly") return Route::Read(_line, head.numbers, true).points;
        Route blob{Ellipse(size, kBlobLobes), true};
        // The ellipse lies about the origin, so scaling a corner moves it straight in or out, at
        // most 15% beyond the size asked for.
        for (Vec2& point : blob.points) point *= _random.Range(0.75f, 1.15f);
        blob.Smooth();
        return blob.points;
    }

    void AddPattern(const Clause& pattern, const Polygon& outline, const std::vector<Polygon>& faces) {
        Vec2 min(kInfinity);
        Vec2 max(-kInfinity);
        for (Vec2 point : outline) std::tie(min, max) = std::pair(glm::min(min, point), glm::max(max, point));
        std::vector<Polygon> marks;
        for (const Polygon& mark : Marks(pattern, min, max - min)) {
            for (const Polygon& face : faces) {
                // A mark that crosses several faces is cut into one piece for each; fewer than
                // three corners means the two do not overlap.
                if (Polygon piece = Clip(face, mark); piece.size() >= 3) marks.push_back(std::move(piece));
            }
        }
        Add(std::move(marks), pattern, kFillLayer, true);
    }

    /// The pattern's rectangles over an area, in whole cells of about the size asked for.
    std::vector<Polygon> Marks(const Clause& pattern, Vec2 corner, Vec2 area) const {
        // An area of 10 by 4 with a size of 3 gets 3 by 1 cells, each 3.33 by 4. The lower bounds
        // prevent a division by zero and a count of none.
        const Vec2 wanted = glm::max(glm::round(area / std::max(pattern.numbers[0], 0.01f)), 1.f);
        const Size cells(_line.Count(wanted.x), pattern.keyword == "stripes" ? 1 : _line.Count(wanted.y));
        const Vec2 cell = area / Vec2(cells);
        std::vector<Polygon> marks;
        if (pattern.keyword == "tiles") {
            // Joints go between cells only, so four columns have three and a single column has
            // none.
            for (int x = 1; x < cells.x; ++x) {
                marks.push_back(Rectangle(corner + cell * Vec2(x, 0) + Vec2(0, area.y / 2), {kJointWidth, area.y}));
            }
            for (int y = 1; y < cells.y; ++y) {
                marks.push_back(Rectangle(corner + cell * Vec2(0, y) + Vec2(area.x / 2, 0), {area.x, kJointWidth}));
            }
            return marks;
        }
        for (int y = 0; y < cells.y; ++y) {
            // Even rows start at column 1 and odd rows at column 0. Stripes have row 0 alone,
            // which leaves every second column bare.
            for (int x = 1 - y % 2; x < cells.x; x += 2)
                marks.push_back(Rectangle(corner + cell * (Vec2(x, y) + 0.5f), cell));
        }
        return marks;
    }

    ScriptLine& _line;
    const ModelScope& _scope;
    size_t _copy;
    Random& _random;
    std::vector<Patch> _patches;
};

}  // namespace

bool Ground::IsShape(std::string_view command) {
    static const Keywords shapes{"rect", "disc", "blob", "poly", "path"};
    return shapes.contains(command);
}

void Ground::Add(ScriptLine& line, const ModelScope& scope, const std::vector<Mat4>& frames, Random& random) {
    const bool isPath = line.command() == "path";
    // Paths in direct succession share a group, so their layers are sorted together: path, path,
    // rect, path get groups 1, 1, 2, 3.
    if (!isPath || !_afterPath) ++_group;
    _afterPath = isPath;
    // The first copy is made even when there are none, so that the line is always checked.
    for (size_t copy = 0; copy == 0 || copy < frames.size(); ++copy) {
        for (Patch& patch : PatchBuilder(line, scope, copy, random).Build()) {
            if (copy < frames.size()) Place(std::move(patch), frames[copy]);
        }
    }
}

void Ground::Place(Patch patch, const Mat4& frame) {
    Painted& painted = _painted.emplace_back(Painted{std::move(patch), _group});
    for (Polygon& face : painted.patch.faces) {
        for (Vec2& corner : face) {
            corner = Moved(frame, corner);
            painted.min = glm::min(painted.min, corner);
            painted.max = glm::max(painted.max, corner);
        }
        // A frame that mirrors its copy reverses the winding, so it is restored after the move.
        face = Clockwise(std::move(face));
    }
}

ModelPtr Ground::Finish() {
    if (_painted.empty()) return nullptr;
    // Stable, so that patches with equal group and layer keep the order in which they were added.
    // All faces lie at height 0, which leaves their order in the mesh to tell which is on top.
    StableSortBy(_painted, [](const Painted& it) { return std::pair(it.group, it.patch.layer); });
    auto model = std::make_shared<Model>();
    std::vector<Vec3> corners;
    for (const Painted& painted : _painted) {
        for (const Polygon& face : painted.patch.faces) {
            corners.clear();
            for (Vec2 corner : face) corners.emplace_back(corner.x, 0, corner.y);
            model->mesh.AddFace(corners, painted.patch.swatch.paint);
        }
    }
    return model;
}

std::string_view Ground::ColorAt(Vec2 point) const {
    for (auto it = _painted.rbegin(); it != _painted.rend(); ++it) {
        // The clamp leaves a point unchanged only inside the bounds, which spares the search of
        // faces for the rest.
        if (it->patch.isMarking || glm::clamp(point, it->min, it->max) != point) continue;
        if (std::ranges::any_of(it->patch.faces, [point](const Polygon& face) { return Contains(face, point); })) {
            return it->patch.swatch.name;
        }
    }
    return {};
}

}  // namespace engine
