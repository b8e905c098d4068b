/*
 * Turns a script line's points into a route on the ground and derives parallel curves, quads and
 * evenly spaced frames from it. Read settles the points, smoothing them at once when asked, so the
 * other methods work on the final ones. They walk the legs through at(), whose wrapping index lets
 * the last leg of a closed route run back to its first point.
 */
#include "engine/render/layouts/route.h"

#include "engine/render/script/copies.h"

namespace engine {
namespace {

constexpr int kSmoothingRounds = 3;
constexpr float kClosestStations = 0.05f;
/// Keeps the tip of a sharp corner within a few widths.
constexpr float kSharpestMitre = 0.25f;

// A leg from (0, 0) to (0, 1) gives (1, 0).
Vec2 RightOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

}  // namespace

Route Route::Read(ScriptLine& line, std::span<const float> numbers, bool closed) {
    Route route{ToPoints(numbers), closed || line.Flag("loop")};
    if (line.Flag("smooth")) route.Smooth();
    return route;
}

void Route::Smooth() {
    smooth = true;
    for (int round = 0; round < kSmoothingRounds; ++round) CutCorners();
}

// Replaces each leg by its points at a quarter and three quarters, so an open route of 3 points
// grows to 4, then 6, then 10.
void Route::CutCorners() {
    Polygon cut;
    for (size_t leg = 0; leg < legCount(); ++leg) {
        for (float share : {0.25f, 0.75f}) cut.push_back(Lerp(at(leg), at(leg + 1), share));
    }
    // Without this an open route would lose a quarter of its first and last legs in each round.
    if (!closed) {
        cut.front() = points.front();
        cut.back() = points.back();
    }
    points = std::move(cut);
}

Polygon Route::Offset(float distance) const {
    Polygon moved;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 before = RightOf(at(i + points.size() - 1), at(i));
        Vec2 after = RightOf(at(i), at(i + 1));
        // An end, or a point that repeats its neighbour, has a side on one leg only and borrows it
        // for the other.
        if ((!closed && i == 0) || before == Vec2(0)) before = after;
        if ((!closed && i == legCount()) || after == Vec2(0)) after = before;
        // Keeps both legs at the full distance: at a right angle the dot product is 0 and the
        // sides (1, 0) and (0, 1) move the point by (1, 1) × distance. On a straight run the sum
        // of 2 is divided by 2.
        moved.push_back(at(i) + (before + after) * (distance / std::max(1 + glm::dot(before, after), kSharpestMitre)));
    }
    return moved;
}

std::vector<Polygon> Route::Strip(float left, float right) const {
    const Polygon outer = Offset(left);
    const Polygon inner = Offset(right);
    std::vector<Polygon> quads;
    for (size_t leg = 0; leg < legCount(); ++leg) {
        const size_t next = (leg + 1) % points.size();
        quads.push_back({outer[leg], outer[next], inner[next], inner[leg]});
    }
    return quads;
}

std::vector<Mat4> Route::Stations(float spacing) const {
    if (spacing < kClosestStations) throw std::invalid_argument("the spacing is too small");
    std::vector<Mat4> stations;
    // A smooth route is one stretch from end to end; otherwise each leg is spaced by itself.
    const size_t stride = smooth ? legCount() : 1;
    for (size_t leg = 0; leg < legCount(); leg += stride) AddStations(leg, leg + stride, spacing, stations);
    return stations;
}

void Route::AddStations(size_t firstLeg, size_t endLeg, float spacing, std::vector<Mat4>& stations) const {
    float length = 0;
    for (size_t leg = firstLeg; leg < endLeg; ++leg) length += glm::distance(at(leg), at(leg + 1));
    // A length of 10 at spacing 3 holds 3 steps of 3.33, with stations at 1.67, 5 and 8.33. The
    // small addition keeps rounding from losing a step when the length is a whole multiple, and a
    // short stretch still gets one station.
    const float step = length / std::max(std::floor(length / spacing + 1e-3f), 1.f);
    float ahead = step / 2;
    for (size_t leg = firstLeg; leg < endLeg; ++leg) {
        const Vec2 way = at(leg + 1) - at(leg);
        while (ahead < glm::length(way)) {
            const Vec2 point = at(leg) + Normalized(way) * ahead;
            stations.push_back(Frame({point.x, 0, point.y}, glm::degrees(std::atan2(way.x, way.y))));
            ahead += step;
        }
        // What is left of the step carries over the corner into the next leg.
        ahead -= glm::length(way);
    }
}

}  // namespace engine
