/*
 * Runs the script of a layout and works out what stands where, without creating the nodes
 * themselves. Starting from the block main, each line is expanded into frames, which then paint
 * ground, run another block or become placements. Scatter lines are only collected on the way;
 * they are strewn after the ground is finished, since they need its colours and the footprints of
 * what has been placed. The planner's random choices draw from one generator seeded by the file,
 * so the order of the draws is part of the result. FindOverlaps later goes through the placements
 * again with footprints of its own.
 */
#include "engine/render/layouts/layout_plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/data_files.h"
#include "engine/render/layouts/footprints.h"
#include "engine/render/layouts/ground.h"
#include "engine/render/layouts/layout_file.h"
#include "engine/render/layouts/route.h"
#include "engine/render/models/model_builder.h"
#include "engine/render/script/copies.h"

namespace engine {
namespace {

const Keywords kKeywords{"at",    "x",      "y",    "z",     "row",   "ring",    "mx",     "mz",      "grid",
                         "along", "around", "heap", "turn",  "scale", "jitter",  "chance", "scatter", "on",
                         "gap",   "tint",   "name", "decor", "loose", "loop",    "smooth", "round",   "sides",
                         "edge",  "dash",   "open", "glow",  "tiles", "stripes", "checks"};

constexpr int kScatterTries = 60;
constexpr float kScatterGap = 0.3f;
/// Boxes that only touch, decals included, do not overlap.
constexpr float kTouching = -0.05f;
constexpr int kDeepestNesting = 12;

/// Rows from the far side to the near one, as a map is read.
std::vector<Mat4> Grid(int columns, int rows, Vec2 step) {
    Copies grid(Copies::Space::Flat);
    grid.Repeat(Row(columns, kRight * step.x));
    grid.Repeat(Row(rows, -kForward * step.y));
    return grid.matrices();
}

/// Seeds of a sunflower: a round cluster in which no two are nearer than `spacing`.
std::vector<Mat4> Heap(int count, float spacing) {
    constexpr float kGoldenAngle = 137.508f;
    constexpr float kSpread = 0.63f;
    std::vector<Mat4> frames;
    // Counting from 1 keeps the centre empty. The radius grows with the root of the number: for a
    // spacing of 2, the first lies at 1.26 and the fourth at 2.52.
    for (int i = 1; i <= count; ++i) {
        const auto number = static_cast<float>(i);
        frames.push_back(Frame({}, kGoldenAngle * number) * Frame(kForward * spacing * kSpread * std::sqrt(number)));
    }
    return frames;
}

/// Along the sides of a rectangle, facing out.
std::vector<Mat4> Around(float spacing, Vec2 size) {
    std::vector<Mat4> frames = Route{RoundedRectangle(size, 0, 1), true}.Stations(spacing);
    // Stations look along the route; a quarter turn points them away from the rectangle.
    for (Mat4& frame : frames) frame *= Frame({}, -90);
    return frames;
}

std::shared_ptr<const Track> TrackOf(const Route& route, const Mat4& frame) {
    auto track = std::make_shared<Track>(Track{.points = {}, .closed = route.closed});
    for (Vec2 point : route.points) track->points.emplace_back(frame * Vec4(point.x, 0, point.y, 1));
    return track;
}

/// Sets `route` when the line has an `along`.
Copies ReadCopies(ScriptLine& line, std::optional<Route>& route) {
    Copies copies(Copies::Space::Flat);
    // The clauses are applied in the order written, from 1 on because 0 is the head. Words not
    // handled here go to Copies. With several 'along' clauses each repeats the copies, but the
    // last route is the one kept.
    for (size_t i = 1; i < line.clauseCount(); ++i) {
        const std::string& keyword = line.keyword(i);
        if (keyword == "grid") {
            const std::vector<float>& grid = line.Take(i, {3, 4}).numbers;
            copies.Repeat(Grid(line.Count(grid[0]), line.Count(grid[1]), {grid[2], grid.back()}));
        } else if (keyword == "along") {
            const std::span<const float> along = line.Take(i, {5, Arity::kAny}).numbers;
            route = Route::Read(line, along.subspan(1));
            copies.Repeat(route->Stations(along[0]));
        } else if (keyword == "around") {
            const std::vector<float>& around = line.Take(i, {2, 3}).numbers;
            copies.Repeat(Around(around[0], {around[1], around.back()}));
        } else if (keyword == "heap") {
            const std::vector<float>& heap = line.Take(i, 2).numbers;
            copies.Repeat(Heap(line.Count(heap[0]), heap[1]));
        } else {
            copies.Read(line, i);
        }
    }
    return copies;
}

// Keeps position, turn about the vertical and one scale, the last two read from the frame's z
// axis: an axis of (2, 0, 0) means a turn of 90 and a scale of 2. Tilt, mirroring and uneven scale
// do not survive.
void SetPose(Placement& placement, const Mat4& frame) {
    placement.position = Vec3(frame[3]);
    placement.turn = glm::degrees(std::atan2(frame[2].x, frame[2].z));
    placement.scale = glm::length(Vec3(frame[2]));
}

/// Things that look for room once everything else is down.
struct Scatter {
    /// Each in the pose that it has about its own origin.
    std::vector<Placement> things;
    Mat4 frame;
    Vec2 area;
    bool isRound;
    std::vector<std::string> grounds;
    float gap;
};

class Planner {
public:
    explicit Planner(const std::string& name) : _file(name), _random(_file.seed()) {}

    LayoutPlan Plan() && {
        if (const DataNode* main = _file.FindBlock("main")) RunBlock(*main, {}, Mat4(1), 0);
        _plan.ground = _ground.Finish();
        for (Scatter& scatter : _scatters) Strew(scatter);
        return std::move(_plan);
    }

private:
    void RunBlock(const DataNode& block, const Arguments& arguments, const Mat4& frame, int depth) {
        // main runs at depth 0, and a block that places itself would otherwise recurse without
        // end.
        if (depth > kDeepestNesting) block.Fail("the block is made of itself");
        RunScript(block, arguments, kKeywords, [&](ScriptLine& line) { RunLine(line, frame, depth); });
    }

    void RunLine(ScriptLine& line, const Mat4& blockFrame, int depth) {
        std::optional<Route> route;
        Copies copies = ReadCopies(line, route);
        copies.Repeat({blockFrame});
        if (const Clause* scatter = line.Option("scatter", {2, 3})) {
            for (const Mat4& frame : copies.matrices()) AddScatter(line, *scatter, frame);
            return;
        }
        std::vector<Mat4> frames;
        // The pose is multiplied on the right and so acts about the copy's own origin. The growing
        // size of frames serves as the copy number.
        for (const Mat4& frame : copies.matrices()) frames.push_back(frame * DrawPose(line, frames.size()));
        if (Ground::IsShape(line.command())) return _ground.Add(line, _file.models(), frames, _random);

        line.Head(0);
        // The route is given in the block's space, so the track uses the block's frame; all copies
        // share one track.
        const auto track = route ? TrackOf(*route, blockFrame) : nullptr;
        for (size_t copy = 0; copy < frames.size(); ++copy) {
            const std::string name = Choose(line.command(), copy);
            const float chance = line.NumberOr("chance", 1);
            // Leaves a place empty: 'tree,-' fills every second one.
            if (name == "-") continue;
            if (const DataNode* block = _file.FindBlock(name)) {
                const Arguments& arguments = line.TakeArguments();
                if (_random.Value() <= chance) RunBlock(*block, arguments, frames[copy], depth + 1);
            } else {
                Placement placement = MakePlacement(line, name, copy, frames[copy]);
                placement.track = track;
                // The number is drawn even when the chance is 1, and after the placement is made,
                // so changing a model's chance does not shift the draws of later lines.
                if (_random.Value() <= chance) Place(std::move(placement));
            }
        }
    }

    /// "a,b" takes them in turn and "a|b" at random; "a|b,c" does both.
    std::string Choose(std::string_view word, size_t copy) {
        const std::vector<std::string> turns = SplitWords(word, ",");
        // Commas are split first: for "a|b,c" copies 0 and 2 draw from a and b, and copy 1 takes
        // c.
        const std::vector<std::string> choices = SplitWords(turns.empty() ? "" : turns[copy % turns.size()], "|");
        if (choices.empty()) throw std::invalid_argument(fmt::format("'{}' names nothing", word));
        return _random.Pick(choices);
    }

    /// How one copy is nudged, turned and scaled about its own origin.
    Mat4 DrawPose(ScriptLine& line, size_t copy, float widestTurn = 0) {
        const auto draw = [&](const Clause& range) {
            return _random.Range(range.numbers.front(), range.numbers.back());
        };
        // This draw stands when the line has no 'turn'. Ordinary lines pass no widest turn and get
        // 0, scattered things up to 360.
        float turn = _random.Range(0.f, widestTurn);
        if (const Clause* clause = line.Option("turn", {0, 2}, {0, 1})) {
            turn = clause->numbers.empty() ? NamedTurn(*clause, copy) : draw(*clause);
        }
        const Clause* scale = line.Option("scale", {1, 2});
        if (scale && std::ranges::min(scale->numbers) <= 0) line.Fail("a scale must be above 0");
        const Vec2 nudge = _random.InsideUnitCircle() * line.NumberOr("jitter", 0);
        // Scaled first, then turned, then nudged, so neither scale nor turn changes the nudge's
        // length.
        return glm::scale(Frame({nudge.x, 0, nudge.y}, turn), Vec3(scale ? draw(*scale) : 1));
    }

    float NamedTurn(const Clause& clause, size_t copy) {
        const std::string name = clause.names.empty() ? "" : clause.names[0];
        if (name == "any") return _random.Range(0.f, 360.f);
        if (name == "square") return 90 * static_cast<float>(_random.Range(0, 4));
        if (name == "flip") return copy % 2 == 0 ? 0 : 180;
        throw std::invalid_argument("'turn' takes an angle, two angles, 'any', 'square' or 'flip'");
    }

    Placement MakePlacement(ScriptLine& line, const std::string& name, size_t copy, const Mat4& frame) {
        const Kind& kind = FindKind(name);
        const Clause* named = line.Option("name", 0, 1);
        Placement placement{
            .name = named ? named->names[0] : name, .loose = line.Flag("loose"), .source = line.Place()};
        SetPose(placement, frame);
        std::string tintName;
        if (kind.model) {
            const BuiltModel& built = BuildModel(*kind.model, _file.models().Portable(line.TakeArguments()));
            const Clause* tint = line.Option("tint", 0, {1, 2});
            placement.model = built.model;
            for (size_t i = 0; i < placement.tints.size(); ++i) {
                const bool isGiven = tint && i < tint->names.size();
                // A line that names one tint replaces the first set of choices; the second still
                // comes from the model.
                const auto choices =
                    isGiven ? _file.models().Colors(Choose(tint->names[i], copy)) : built.tintChoices[i];
                const Swatch& swatch = _random.Pick(choices);
                placement.tints[i] = swatch.paint.color;
                if (i == 0) tintName = swatch.name;
            }
        }
        // Waits for the first tint, whose name is part of what tells one entry of node data from
        // another.
        placement.node = NodeIndex(line, name, tintName);
        return placement;
    }

    struct Kind {
        DataNode data;
        std::optional<ModelScope::Source> model;
    };

    const Kind& FindKind(const std::string& name) {
        if (const auto found = _kinds.find(name); found != _kinds.end()) return found->second;
        Kind kind{_file.Kind(name), _file.models().FindModel(name)};
        if (const DataNode* model = kind.data.Find("model")) {
            kind.model = _file.models().FindModel(model->AsText());
            if (!kind.model) model->Fail("there is no such model");
            // The data of the model's own kind goes underneath. This is one step only: a 'model'
            // key in that data is not followed.
            if (const DataNode base = _file.Kind(model->AsText()); !base.IsNull()) kind.data = kind.data.LaidOver(base);
        }
        if (!kind.model && kind.data.IsNull() && name != "node") {
            throw std::invalid_argument(fmt::format("'{}' is no shape, block, kind or model", name));
        }
        // References to map entries stay valid while others are added, so callers may hold the
        // result across further calls.
        return _kinds[name] = std::move(kind);
    }

    size_t NodeIndex(ScriptLine& line, const std::string& name, const std::string& tint) {
        const DataNode& own = line.TakeData();
        const bool decor = line.Flag("decor") || name == "node";
        // Placements with equal keys share one entry of _plan.nodes. The line's text joins the key
        // only when the line has its own data, so plain lines share entries with each other.
        const std::string key = fmt::format("{} {} {} {}", name, tint, decor, own.IsNull() ? "" : line.text());
        const auto [entry, isNew] = _nodeIndices.try_emplace(key, _plan.nodes.size());
        if (isNew) {
            const Kind& kind = FindKind(name);
            _plan.nodes.push_back(_file.NodeData(kind.data, tint, own, decor, kind.model.has_value()));
        }
        return entry->second;
    }

    void Place(Placement placement) {
        // The index is taken before the push and so matches the position in placements. Loose
        // things leave no footprint, and others may be strewn over them.
        if (!placement.loose) _footprints.Add(placement, _plan.placements.size());
        _plan.placements.push_back(std::move(placement));
    }

    void AddScatter(ScriptLine& line, const Clause& clause, const Mat4& frame) {
        line.Head(0);
        const Clause* on = line.Option("on", 0, 1);
        // A count and one number give a disc of that diameter, while two numbers after the count
        // give a rectangle's sides.
        Scatter scatter{.frame = frame,
                        .area = {clause.numbers[1], clause.numbers.back()},
                        .isRound = clause.numbers.size() == 2,
                        .grounds = on ? SplitWords(on->names[0], ",|") : std::vector<std::string>(),
                        .gap = line.NumberOr("gap", kScatterGap)};
        for (const std::string& ground : scatter.grounds) _file.models().Colors(ground);
        for (size_t copy = 0; copy < static_cast<size_t>(line.Count(clause.numbers[0], 1)); ++copy) {
            const std::string name = Choose(line.command(), copy);
            if (Ground::IsShape(name) || _file.FindBlock(name)) line.Fail("only models and kinds can be scattered");
            // Kept in a pose about its own origin; TryStrew adds the spot.
            scatter.things.push_back(MakePlacement(line, name, copy, DrawPose(line, copy, 360)));
        }
        _scatters.push_back(std::move(scatter));
    }

    void Strew(Scatter& scatter) {
        // The counting also does the placing, as TryStrew puts down each thing that fits.
        const auto missed =
            std::ranges::count_if(scatter.things, [&](Placement& thing) { return !TryStrew(scatter, thing); });
        if (missed == 0) return;
        _plan.shortfalls.push_back(
            fmt::format("{}: no room for {} of {}", scatter.things.front().source, missed, scatter.things.size()));
    }

    bool TryStrew(const Scatter& scatter, Placement& thing) {
        // Taken before the loop, since SetPose overwrites the thing on each attempt.
        const Mat4 pose = thing.matrix();
        for (int attempt = 0; attempt < kScatterTries; ++attempt) {
            const Vec2 unit =
                scatter.isRound ? _random.InsideUnitCircle() : Vec2{_random.Range(-1.f, 1.f), _random.Range(-1.f, 1.f)};
            const Vec2 spot = unit * scatter.area / 2.f;
            SetPose(thing, scatter.frame * Frame({spot.x, 0, spot.y}) * pose);
            if (_footprints.FindHit(thing, scatter.gap) || !StandsOn(thing, scatter.grounds)) continue;
            Place(thing);
            return true;
        }
        return false;
    }

    /// Tried half way out to each corner, so that a crown may hang over a path while the trunk keeps off it.
    bool StandsOn(const Placement& thing, const std::vector<std::string>& grounds) const {
        const Vec2 middle(thing.position.x, thing.position.z);
        // With no grounds named a thing may stand anywhere, even off the ground; otherwise each
        // tested point must show a named colour, whatever markings lie there.
        return grounds.empty() || std::ranges::all_of(Footprints::Corners(thing, 0), [&](Vec2 corner) {
                   return std::ranges::count(grounds, _ground.ColorAt((corner + middle) / 2.f)) > 0;
               });
    }

    // Declared before _random, which is seeded from it during construction.
    LayoutFile _file;
    Random _random;
    LayoutPlan _plan;
    Ground _ground;
    Footprints _footprints;
    std::vector<Scatter> _scatters;
    std::map<std::string, Kind> _kinds;
    std::map<std::string, size_t> _nodeIndices;
};

// Loads the layout for its failures alone and drops the plan. The path loses its folder, as Load
// wants the bare name.
const DataCheck kLayoutCheck("layouts",
                             [](const std::string& path) { LayoutPlan::Load(path.substr(path.find('/') + 1)); });

}  // namespace

int Track::NextPoint(Vec3 position) const {
    int next = 0;
    float shortestDetour = kInfinity;
    // A closed track has one leg more, from the last point to the first.
    for (size_t from = 0; from < points.size() - (closed ? 0 : 1); ++from) {
        const size_t to = (from + 1) % points.size();
        // How much longer the way between two neighbours becomes by passing through the position;
        // 0 on the line between them. For points at 0, 10 and 20 and a position of 12 the detours
        // are 4 and 0, so point 2 is next.
        const float detour = glm::distance(points[from], position) + glm::distance(position, points[to]) -
                             glm::distance(points[from], points[to]);
        if (detour < shortestDetour) std::tie(next, shortestDetour) = std::pair(static_cast<int>(to), detour);
    }
    return next;
}

Mat4 Placement::matrix() const {
    return glm::scale(Frame(position, turn), Vec3(scale));
}

LayoutPlan LayoutPlan::Load(const std::string& name) {
    return Planner(name).Plan();
}

std::vector<std::string> LayoutPlan::FindOverlaps() const {
    std::vector<std::string> overlaps;
    Footprints footprints;
    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& placed = placements[i];
        if (!placed.model || placed.loose) continue;
        // Each is tested against those before it and added afterwards, so a pair is reported at
        // most once, under the later of the two.
        if (const std::optional<size_t> hit = footprints.FindHit(placed, kTouching)) {
            overlaps.push_back(fmt::format("{}: {} at {:.1f} {:.1f} overlaps {} of {}", placed.source, placed.name,
                                           placed.position.x, placed.position.z, placements[*hit].name,
                                           placements[*hit].source));
        }
        footprints.Add(placed, i);
    }
    return overlaps;
}

}  // namespace engine
