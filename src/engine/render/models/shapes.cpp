/*
 * Turns one script line into the mesh of a basic shape. BuildShape makes a ShapeBuilder for the
 * line, which finds the command in a table and runs its method. That method reads the head first,
 * because this also sets the paint, and then lays out loops of points for Skin to join with walls
 * and Cap to close at both ends. Flat shapes add their single face directly. The detail lowers the
 * number of sides and drops rounding, bevels and panes, while the copy number picks from lists of
 * colours.
 */
#include "engine/render/models/shapes.h"

#include <algorithm>

#include "engine/render/models/polygon.h"

namespace engine {
namespace {

using Loop = std::vector<Vec3>;

constexpr int kDefaultSides = 8;
constexpr int kFewestSimpleSides = 4;

// Lays an outline flat at a height, its second axis becoming Z. A scale of 0 draws all points
// together but keeps their number, so a cone's tip still matches the loop below it.
Loop Level(const Polygon& outline, float y, Vec2 scale = Vec2(1), Vec2 shift = Vec2(0)) {
    Loop loop;
    for (Vec2 point : outline) loop.emplace_back(point.x * scale.x + shift.x, y, point.y * scale.y + shift.y);
    return loop;
}

/// Most shapes are a skin over loops of equal length that run clockwise as seen from above, from the bottom up.
class ShapeBuilder {
public:
    using Method = void (ShapeBuilder::*)();

    ShapeBuilder(ScriptLine& line, const ModelScope& scope, Detail detail, size_t copy)
        : _line(line), _scope(scope), _detail(detail), _copy(copy), _glows(line.Flag("glow")) {}

    // IsShape and Build share this table, so a command added here is known to both.
    static Method Find(std::string_view command) {
        static const std::map<std::string_view, Method> methods{
            {"box", &ShapeBuilder::Box},      {"prism", &ShapeBuilder::Prism}, {"ramp", &ShapeBuilder::Ramp},
            {"cyl", &ShapeBuilder::Cylinder}, {"cone", &ShapeBuilder::Cone},   {"ball", &ShapeBuilder::Ball},
            {"dome", &ShapeBuilder::Dome},    {"lathe", &ShapeBuilder::Lathe}, {"torus", &ShapeBuilder::Torus},
            {"rod", &ShapeBuilder::Rod},      {"slab", &ShapeBuilder::Slab},   {"quad", &ShapeBuilder::Quad},
            {"tile", &ShapeBuilder::Tile},    {"disc", &ShapeBuilder::Disc},   {"frame", &ShapeBuilder::Frame},
        };
        const auto found = methods.find(command);
        return found == methods.end() ? nullptr : found->second;
    }

    // Moves the mesh out, so a builder serves for one call.
    Mesh Build() && {
        const Method method = Find(_line.command());
        if (!method) _line.Fail("no such shape");
        (this->*method)();
        return std::move(_mesh);
    }

private:
    /// Reads the command's own numbers and its colour.
    const Clause& Head(Arity numbers) {
        const Clause& head = _line.Head(numbers, 1);
        // The faces that follow use this paint, so a shape has to call Head before it adds any.
        _paint = PaintOf(head.names[0], _copy);
        return head;
    }

    Vec3 HeadSize() {
        const Clause& head = Head(3);
        return {head.numbers[0], head.numbers[1], head.numbers[2]};
    }

    /// Width, then height and depth, which are the width unless given.
    Vec3 RoundSize(size_t least) {
        const Clause& head = Head({least, 3});
        return {head.numbers[0], head.NumberOr(1, head.numbers[0]), head.NumberOr(2, head.numbers[0])};
    }

    Paint PaintOf(std::string_view word, size_t index) const {
        const std::vector<Swatch> swatches = _scope.Colors(word);
        // The index wraps around: copy 4 of a list of three colours takes the second. The list has
        // at least one entry, since Colors throws otherwise.
        Paint paint = swatches[index % swatches.size()].paint;
        paint.glows = _glows;
        return paint;
    }

    Paint PaintOr(std::string_view option, size_t index, const Paint& fallback) {
        const Clause* clause = _line.Option(option, 0, 1);
        return clause ? PaintOf(clause->names[0], index) : fallback;
    }

    int Sides(int usual = kDefaultSides) {
        const int sides = _line.Count(_line.NumberOr("sides", static_cast<float>(usual)), 3);
        // Stripes alternate from side to side, so the simple mesh keeps its full number of sides
        // when it has them.
        if (_detail == Detail::Full || (_detail == Detail::Simple && _line.Option("stripes", 0, 1))) return sides;
        // From 8 sides the simple mesh keeps 5 and the outline 7. The reduction stops at 4 sides,
        // and a shape of 3 stays at 3.
        return std::min(sides,
                        std::max(kFewestSimpleSides, _detail == Detail::Simple ? sides * 2 / 3 : sides - sides / 6));
    }

    /// An option that only the full mesh has.
    float Fine(std::string_view option) { return _line.NumberOr(option, 0) * (_detail == Detail::Full ? 1.f : 0.f); }

    Vec2 Pair(std::string_view option, Vec2 fallback) {
        const Clause* pair = _line.Option(option, {1, 2});
        // With a single number front and back are the same element, so it serves for both axes.
        return pair ? Vec2(pair->numbers.front(), pair->numbers.back()) : fallback;
    }

    void Box() { Block(HeadSize(), Vec2(1), Vec2(0)); }
    // The top shrinks to nothing along Z only, which leaves a ridge along X.
    void Prism() { Block(HeadSize(), {1, 0}, Vec2(0)); }

    void Ramp() {
        const Vec3 size = HeadSize();
        // The shift moves that ridge over the edge at -Z, so this side stands upright and the
        // other one slopes.
        Block(size, {1, 0}, {0, -size.z / 2});
    }

    void Block(Vec3 size, Vec2 taper, Vec2 shift) {
        // One step to each corner makes `round` a straight cut across it, and turns 4 sides into
        // 8.
        Extrude(RoundedRectangle({size.x, size.z}, Fine("round"), 1), size, taper, shift);
    }

    void Cylinder() { Pillar(Vec2(1)); }
    void Cone() { Pillar(Vec2(0)); }

    void Pillar(Vec2 taper) {
        const Vec3 size = RoundSize(2);
        Extrude(Ellipse({size.x, size.z}, Sides()), size, taper, Vec2(0));
    }

    void Extrude(const Polygon& outline, Vec3 size, Vec2 taper, Vec2 shift) {
        // The shape's own taper and shift are only defaults, which the line can override: a
        // cylinder with `taper` 0 is a cone.
        taper = Pair("taper", taper);
        if (const Clause* moved = _line.Option("shift", 2)) shift = {moved->numbers[0], moved->numbers[1]};
        // A bevel taller than the shape would put the second loop below the first.
        const float bevel = std::min(Fine("bevel"), size.y);
        std::vector<Loop> loops{Level(outline, 0), Level(outline, size.y - bevel, taper, shift)};
        if (bevel > 0) {
            // The bevel goes inwards as far as it goes up: at a width of 2, a bevel of .1 scales
            // the top by 1 - .2 / 2 = .9, which takes .1 off each side. The limit of 0 keeps a
            // narrow top from turning inside out.
            loops.push_back(Level(outline, size.y, glm::max(taper - 2 * bevel / Vec2(size.x, size.z), 0.f), shift));
        }
        Skin(loops);
        Cap(loops);
        if (const Clause* panes = _line.Option("panes", {0, 2}, 1); panes && _detail != Detail::Outline) {
            // The panes lie between the first two loops, so they end below a bevel.
            for (size_t i = 0; i < outline.size(); ++i) Glaze(Wall(loops[0], loops[1], i), *panes);
        }
    }

    /// Sets panes into a wall: one, or as many as fit at the spacing.
    void Glaze(const std::array<Vec3, 4>& wall, const Clause& panes) {
        const float margin = panes.NumberOr(0, 0.1f);
        // A tapered wall is as wide as the average of its lower and upper edge, and its height is
        // measured between the middles of the two.
        const float width = (glm::distance(wall[0], wall[1]) + glm::distance(wall[2], wall[3])) / 2;
        const float height = glm::distance(wall[0] + wall[1], wall[2] + wall[3]) / 2;
        // With a margin on both sides, the pane would be smaller than the margin itself.
        if (std::min(width, height) < 3 * margin) return;
        // Without a spacing the wall's own width is used, which gives one pane. The limit of .01
        // keeps a spacing of 0 from dividing.
        const int count = std::max(1, _line.Count(width / std::max(panes.NumberOr(1, width), 0.01f)));
        // The diagonals give a normal even where the upper edge has shrunk to a point. The gap
        // keeps the pane from lying in the same plane as the wall.
        const Vec3 lift = Normalized(glm::cross(wall[2] - wall[0], wall[3] - wall[1])) * kDecalGap;
        const auto at = [&](float along, float up) {
            return Lerp(Lerp(wall[0], wall[1], along / width), Lerp(wall[3], wall[2], along / width), up / height) +
                   lift;
        };
        // Each step holds a pane and the margin after it. With a width of 4, 4 panes and a margin
        // of .1, a step is .975 and a pane .875 wide, so the last one ends at 3.9.
        const float step = (width - margin) / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float left = margin + step * static_cast<float>(i);
            const float right = left + step - margin;
            Face({at(left, margin), at(right, margin), at(right, height - margin), at(left, height - margin)},
                 PaintOf(panes.names[0], _copy));
        }
    }

    void Ball() { Globe(RoundSize(1), -1); }
    void Dome() { Globe(RoundSize(2), 0); }

    /// From the latitude `from` (-1 at the bottom, 0 at the equator) to the top. Every other loop is turned by half
    /// a side, which gives the facets of a gem, unless stripes need straight sides.
    void Globe(Vec3 size, float from) {
        const int sides = Sides(kDefaultSides - 1);
        // The steps follow the sides to keep the faces even: 7 sides give a ball 8 * 2 / 4 = 4
        // steps and a dome 2.
        const int steps = std::max(2, RoundToInt(static_cast<float>(sides + 1) * (1 - from) / 4));
        const bool faceted = _detail == Detail::Full && !_line.Option("stripes", 0, 1);
        std::vector<Loop> loops;
        for (int step = 0; step <= steps; ++step) {
            const float latitude = Lerp(from, 1.f, static_cast<float>(step) / static_cast<float>(steps)) * kPi / 2;
            // Maps the sine to 0 at the lowest loop and 1 at the top, so that a ball and a dome
            // both stand on the ground and reach their full height.
            const float y = (std::sin(latitude) - from) / (1 - from);
            Loop loop = Level(Ellipse(Vec2(std::max(std::cos(latitude), 0.f)), sides), y);
            const Quat twist = AngleAxis(faceted ? static_cast<float>(step) * 180 / static_cast<float>(sides) : 0, kUp);
            // The loop is turned while still round and scaled afterwards. The other way about, the
            // loops of an oval ball would no longer line up.
            for (Vec3& point : loop) point = twist * point * size;
            loops.push_back(std::move(loop));
        }
        Skin(loops, faceted);
        Cap(loops);
    }

    void Lathe() { Cap(Revolve(ToPoints(Head({4, Arity::kAny}).numbers), Sides())); }

    void Torus() {
        const Clause& head = Head(2);
        const float thickness = head.numbers[1];
        Polygon profile = Ellipse(Vec2(thickness), _detail == Detail::Full ? 6 : 4);
        // The profile has to run upwards on its outer side for the walls to face outwards, and
        // Ellipse runs downwards there.
        std::ranges::reverse(profile);
        const float lowest = std::ranges::min(profile, {}, [](Vec2 point) { return point.y; }).y;
        // The lowest point is measured because a profile of few sides does not reach half the
        // thickness: with 4 sides it is only about .35 of it. A width of 2 and a thickness of .4
        // put the middle of the ring's body at a radius of .8.
        for (Vec2& point : profile) point += Vec2((head.numbers[0] - thickness) / 2, -lowest);
        // Repeating the first point joins the last band to the first, so the ring needs no caps.
        profile.push_back(profile.front());
        Revolve(profile, Sides(10));
    }

    /// The profile's points are a radius and a height.
    std::vector<Loop> Revolve(const Polygon& profile, int sides) {
        std::vector<Loop> loops;
        // Ellipse takes widths, hence twice the radius.
        for (Vec2 point : profile) loops.push_back(Level(Ellipse(Vec2(2 * point.x), sides), point.y));
        Skin(loops);
        return loops;
    }

    void Rod() {
        const std::vector<float>& numbers = Head({7, Arity::kAny}).numbers;
        if (numbers.size() % 3 != 1) _line.Fail("a rod takes a thickness and points of three numbers each");
        Loop points;
        for (size_t i = 1; i < numbers.size(); i += 3) points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
        const Polygon outline = Ellipse(Vec2(numbers[0]), Sides(4));
        const Vec2 taper = Pair("taper", Vec2(1));
        std::vector<Loop> loops;
        Quat facing = kNoRotation;
        for (size_t i = 0; i < points.size(); ++i) {
            // At a bend the loop faces halfway between the two stretches, so both meet it at the
            // same angle. At either end one of the differences is zero, and the other stretch
            // decides alone.
            const Vec3 along = Normalized(Normalized(points[i] - points[i == 0 ? 0 : i - 1]) +
                                          Normalized(points[std::min(i + 1, points.size() - 1)] - points[i]));
            if (along == Vec3(0)) _line.Fail("the rod doubles back or has no length");
            // Turns on from the previous direction by the shortest way, rather than from upright
            // each time, which keeps the rod from twisting between loops.
            facing = Quat(facing * kUp, along) * facing;
            // Goes from 0 to 1, so the taper is reached at the last point. The head's minimum of 7
            // numbers means two points or more, and the divisor is never 0.
            const float done = static_cast<float>(i) / static_cast<float>(points.size() - 1);
            for (Vec3& point : loops.emplace_back(Level(outline, 0, Lerp(Vec2(1), taper, done)))) {
                point = points[i] + facing * point;
            }
        }
        Skin(loops);
        Cap(loops);
    }

    /// An outline of x and y, given a thickness along Z.
    void Slab() {
        const std::span<const float> numbers = Head({7, Arity::kAny}).numbers;
        const Polygon outline = Clockwise(ToPoints(numbers.subspan(1)));
        const auto stand = [](const Polygon& polygon, float z) {
            Loop loop;
            for (Vec2 point : polygon) loop.emplace_back(point, z);
            return loop;
        };
        const float half = numbers[0] / 2;
        Skin({stand(outline, half), stand(outline, -half)});
        // The outline may be concave, so its two faces are added as triangles. As in Cap, the last
        // loop's face keeps its order and the first loop's is reversed, which makes them face away
        // from each other.
        for (Polygon& triangle : Triangulate(outline)) {
            Face(stand(triangle, -half), _paint);
            std::ranges::reverse(triangle);
            Face(stand(triangle, half), _paint);
        }
    }

    /// Four walls around nothing: width, height, depth and their thickness.
    void Frame() {
        const std::vector<float>& numbers = Head(4).numbers;
        const Vec2 size(numbers[0], numbers[2]);
        const Polygon outer = RoundedRectangle(size, 0, 1);
        const Polygon inner = RoundedRectangle(size - 2 * numbers[3], 0, 1);
        // The three bands are the outer walls, the rim and the inner walls, and `bands` colours
        // them in that order. The loops do not close, so there is no underside.
        Skin({Level(outer, 0), Level(outer, numbers[1]), Level(inner, numbers[1]), Level(inner, 0)});
    }

    void Quad() {
        const Clause& head = Head(2);
        const float x = head.numbers[0] / 2;
        const float y = head.numbers[1];
        // Stands upright on the ground and faces +Z, with the gap in front of whatever lies at Z =
        // 0.
        Face({{-x, 0, kDecalGap}, {x, 0, kDecalGap}, {x, y, kDecalGap}, {-x, y, kDecalGap}}, _paint);
    }

    void Tile() {
        const Clause& head = Head(2);
        Face(Level(RoundedRectangle({head.numbers[0], head.numbers[1]}, Fine("round"), 1), kDecalGap), _paint);
    }

    void Disc() {
        const Clause& head = Head({1, 2});
        Face(Level(Ellipse({head.numbers.front(), head.numbers.back()}, Sides()), kDecalGap), _paint);
    }

    static std::array<Vec3, 4> Wall(const Loop& lower, const Loop& upper, size_t side) {
        const size_t next = (side + 1) % lower.size();
        // Both loops are read at the same index, which is why they must have equal length. Glaze
        // relies on this order: along the lower edge, then back along the upper one.
        return {lower[side], lower[next], upper[next], upper[side]};
    }

    void Skin(const std::vector<Loop>& loops, bool faceted = false) {
        for (size_t band = 0; band + 1 < loops.size(); ++band) {
            // With `bands` red,white the third band is red again. Stripes then replace this colour
            // on every second side.
            const Paint plain = PaintOr("bands", band, _paint);
            const Paint stripe = PaintOr("stripes", _copy, plain);
            for (size_t side = 0; side < loops[band].size(); ++side) {
                const auto wall = Wall(loops[band], loops[band + 1], side);
                const Paint& paint = side % 2 == 1 ? stripe : plain;
                // The four corners of a wall between turned loops do not lie in one plane, so it
                // is split into two flat triangles.
                if (faceted) {
                    Face({wall[0], wall[1], wall[3]}, paint);
                    Face({wall[1], wall[2], wall[3]}, paint);
                } else {
                    _mesh.AddFace(wall, paint);
                }
            }
        }
    }

    void Cap(const std::vector<Loop>& loops) {
        if (_line.Flag("open")) return;
        // The loops run clockwise from above, so the bottom one is reversed to face down. It keeps
        // the head's colour, while `top` can recolour the other.
        Face(Loop(loops.front().rbegin(), loops.front().rend()), _paint);
        Face(loops.back(), PaintOr("top", _copy, _paint));
    }

    void Face(const Loop& corners, const Paint& paint) { _mesh.AddFace(corners, paint); }

    ScriptLine& _line;
    const ModelScope& _scope;
    Detail _detail;
    // Picks from the colours of the head, `stripes`, `top` and `panes`, whereas `bands` goes by
    // the band.
    size_t _copy;
    bool _glows;
    Paint _paint;
    Mesh _mesh;
};

}  // namespace

bool IsShape(std::string_view command) {
    return ShapeBuilder::Find(command) != nullptr;
}

Mesh BuildShape(ScriptLine& line, const ModelScope& scope, Detail detail, size_t copy) {
    return ShapeBuilder(line, scope, detail, copy).Build();
}

}  // namespace engine
