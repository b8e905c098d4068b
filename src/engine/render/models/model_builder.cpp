/*
 * Builds a model by running its script, whose lines each add placed copies of a shape or of
 * another model as parts. Assemble then merges the parts into a full, a simple and a shadow mesh.
 * The order of lines matters, because the latest top, box and tints carry over to the lines below.
 * BuildModel caches each result by name and arguments, and is entered again for every model used
 * inside another.
 */
#include "engine/render/models/model_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/stable_sort.h"
#include "engine/data/data_files.h"
#include "engine/render/models/shadow_cover.h"
#include "engine/render/models/shapes.h"
#include "engine/render/script/copies.h"

namespace engine {
namespace {

const Keywords kKeywords{"at",    "x",     "y",     "z",     "on",    "row",     "ring",  "mx",    "mz",    "turn",
                         "rx",    "rz",    "scale", "front", "back",  "flanks",  "walls", "bevel", "round", "taper",
                         "shift", "sides", "top",   "bands", "panes", "stripes", "open",  "glow",  "tint"};

/// A part is left out of the simple mesh when its broadest side is smaller than a square of this share of the
/// model's diagonal.
constexpr float kSimpleShare = 0.075f;
/// A line's parts are left out of the shadow when they add less than this share to it.
constexpr float kShadowShare = 0.04f;
constexpr int kDeepestNesting = 12;

/// Leaves the faces that follow the instance's tints as they are.
constexpr std::array<Paint, 2> kSameTints{Paint{{0, 0, 0}, 1}, Paint{{0, 0, 0}, -1}};

/// One placed copy of a shape or of another model.
struct Part {
    ModelPtr source;
    Mat4 matrix;
    std::array<Paint, 2> tints;
    Bounds bounds;
    /// Counts the lines that made parts.
    size_t line;
};

// The side of a square as large as the largest face: a box of 4 × 1 × 9 gives 6, from 4 × 9 = 36.
float BroadestSide(const Bounds& bounds) {
    const Vec3 size = bounds.size();
    return std::sqrt(std::max({size.x * size.y, size.y * size.z, size.z * size.x}));
}

// Moves every vertex instead of the corners of a box, since a box around a turned box would come
// out too large.
Bounds ExactBounds(const Mesh& mesh, const Mat4& matrix) {
    Bounds bounds;
    for (const Mesh::Vertex& vertex : mesh.vertices()) bounds.Include(Vec3(matrix * Vec4(vertex.position, 1)));
    return bounds;
}

class ModelBuilder {
public:
    explicit ModelBuilder(const ModelScope::Source& source) : _source(source), _scope({source.file}) {}

    BuiltModel Build(const Arguments& arguments) {
        RunScript(_source.script, arguments, kKeywords,
                  [this](ScriptLine& line) { line.command() == "tint" ? ReadTints(line) : AddParts(line); });
        if (_parts.empty()) _source.script.Fail("the model has no parts");
        const ModelPtr part = Assemble();
        // The part keeps its undersides, because a script that uses it may tilt them into view.
        // Only the whole model's simple and shadow meshes lose them.
        auto whole = std::make_shared<Model>(*part);
        whole->simpleMesh = part->simpleMesh.WithoutUndersides();
        // Undersides must go first: they are told by each face's normal, which welding does not
        // preserve.
        whole->shadowMesh = part->shadowMesh.WithoutUndersides().Welded();
        return {whole, part, _tintChoices};
    }

private:
    void ReadTints(ScriptLine& line) {
        const Clause& head = line.Head(0, {1, 2});
        // With a single name the second tint keeps the choices it had.
        for (size_t i = 0; i < head.names.size(); ++i) _tintChoices[i] = _scope.Colors(head.names[i]);
        // From here on, the tints of models used as parts are no longer taken over.
        _hasOwnTints = true;
    }

    void AddParts(ScriptLine& line) {
        const Copies copies = ReadCopies(line);
        // The option's presence counts, not its value: even `turn` with 0 keeps a box from
        // becoming the body that walls refer to.
        const bool isUpright = !line.Option("rx", 1) && !line.Option("rz", 1) && !line.Option("turn", 1);
        // The first copy is made even when there are none, so that the line is always checked.
        Part part = MakePart(line, 0);
        // Worked out once from the first copy's mesh and shared by all copies.
        const Mat4 pose = ReadPose(line, part.source->mesh);
        Bounds all;
        for (size_t i = 0; i < copies.matrices().size(); ++i) {
            // Each copy is made anew, because its number can select another tint.
            if (i > 0) part = MakePart(line, i);
            part.matrix = copies.matrices()[i] * pose;
            part.bounds = ExactBounds(part.source->mesh, part.matrix);
            part.line = _lineCount;
            all.Include(part.bounds);
            _parts.push_back(part);
        }
        ++_lineCount;
        // A line without copies, or one on walls, leaves the top and the body as they were.
        if (all.empty() || IsOnWalls(line)) return;
        // The latest line counts, not the highest: after a tower of 3 and then a box of 1 on the
        // ground, `on` means a height of 1.
        _top = all.max.y;
        // Of several copies, the last becomes the body.
        if (line.command() == "box" && isUpright) _body = _parts.back().bounds;
    }

    // Leaves the matrix, bounds and line number for AddParts to fill in. A shape is built three
    // times from the same line, once for each level of detail.
    Part MakePart(ScriptLine& line, size_t copy) {
        if (!IsShape(line.command())) return MakeSubModel(line, copy);
        auto shape = std::make_shared<Model>();
        shape->mesh = BuildShape(line, _scope, Detail::Full, copy);
        shape->simpleMesh = BuildShape(line, _scope, Detail::Simple, copy);
        shape->shadowMesh = BuildShape(line, _scope, Detail::Outline, copy);
        return {.source = std::move(shape), .tints = kSameTints};
    }

    Part MakeSubModel(ScriptLine& line, size_t copy) {
        const std::optional<ModelScope::Source> source = _scope.FindModel(line.command());
        if (!source) line.Fail(fmt::format("'{}' is neither a shape nor a model", line.command()));
        line.Head(0);
        // May build the other model first, and so come back to this class in a nested builder.
        const BuiltModel& built = BuildModel(*source, _scope.Portable(line.TakeArguments()));
        Part part{.source = built.asPart, .tints = kSameTints};
        if (const Clause* tint = line.Option("tint", 0, {1, 2})) {
            for (size_t i = 0; i < part.tints.size(); ++i) {
                // A tint that is not named here falls back to the other model's own choices.
                const auto choices = i < tint->names.size() ? _scope.Colors(tint->names[i]) : built.tintChoices[i];
                // Copies take turns through the choices: with three of them, copy 4 takes the one
                // at index 1. An empty list would divide by zero.
                part.tints[i] = choices[copy % choices.size()].paint;
            }
        } else if (!_hasOwnTints && !built.tintChoices[0].front().name.empty()) {
            // A model without tints of its own offers those of its parts, a later line replacing
            // an earlier one's.
            _tintChoices = built.tintChoices;
        }
        return part;
    }

    /// Scales it, tilts it about its middle while its lowest point stays level, and turns it.
    static Mat4 ReadPose(ScriptLine& line, const Mesh& mesh) {
        Mat4 pose(1);
        if (const Clause* scale = line.Option("scale", {1, 3})) {
            const float x = scale->numbers[0];
            // One number scales all three axes; `2, 3` gives 2, 3, 2.
            pose = glm::scale(pose, {x, scale->NumberOr(1, x), scale->NumberOr(2, x)});
        }
        const Bounds upright = ExactBounds(mesh, pose);
        const Mat4 tilt = glm::mat4_cast(FromEuler({line.NumberOr("rx", 0), 0, line.NumberOr("rz", 0)}));
        pose = Frame(upright.center()) * tilt * Frame(-upright.center()) * pose;
        // Tilting about the middle can sink the lowest point. A box 2 wide and 1 high that stands
        // on 0 reaches down to -0.5 at an `rz` of 90, so it is raised by 0.5. The turn comes last
        // and does not change heights.
        return Frame(kUp * (upright.min.y - ExactBounds(mesh, pose).min.y), line.NumberOr("turn", 0)) * pose;
    }

    Copies ReadCopies(ScriptLine& line) const {
        Copies copies(Copies::Space::Solid);
        // Clause 0 is the head, which holds the shape's own values.
        for (size_t i = 1; i < line.clauseCount(); ++i) copies.Read(line, i);
        // The top is still that of the lines before, as AddParts updates it only after the copies
        // are placed.
        if (line.Flag("on")) copies.Repeat({Frame(kUp * _top)});
        if (IsOnWalls(line)) copies.Repeat(WallFrames(line));
        return copies;
    }

    // Turns are in degrees about the up axis, where 0 faces +Z.
    struct WallSet {
        std::string_view keyword;
        std::vector<float> turns;
    };

    static const std::vector<WallSet>& WallSets() {
        static const std::vector<WallSet> sets{
            {"front", {0}}, {"back", {180}}, {"flanks", {90, 270}}, {"walls", {0, 90, 180, 270}}};
        return sets;
    }

    static bool IsOnWalls(ScriptLine& line) {
        return std::ranges::any_of(WallSets(), [&](const WallSet& set) { return line.Option(set.keyword, {0, 1}); });
    }

    /// At the foot of each wall that the line names, facing out: one in the middle, or a row at the given spacing.
    std::vector<Mat4> WallFrames(ScriptLine& line) const {
        if (_body.empty()) line.Fail("there is no box before this line to put it on");
        const Vec3 foot(_body.center().x, _body.min.y, _body.center().z);
        std::vector<Mat4> frames;
        for (const WallSet& set : WallSets()) {
            const Clause* option = line.Option(set.keyword, {0, 1});
            for (size_t i = 0; option && i < set.turns.size(); ++i) {
                // After the turn, x is the wall's width and z the depth behind it. For a body of 4
                // × 3 × 6, a flank is 6 wide and stands 2 from the middle.
                const Vec3 size = glm::abs(AngleAxis(set.turns[i], kUp) * _body.size());
                // Without a number the spacing is the wall's width, which makes the ratio below 1
                // and gives one place. The lower limit prevents a division by zero.
                const float spacing = std::max(option->NumberOr(0, size.x), 0.01f);
                const Mat4 wall = Frame(foot, set.turns[i]) * Frame(kForward * (size.z / 2));
                for (const Mat4& place : Row(line.Count(size.x / spacing), kRight * spacing)) {
                    frames.push_back(wall * place);
                }
            }
        }
        return frames;
    }

    ModelPtr Assemble() const {
        auto model = std::make_shared<Model>();
        model->name = _source.name;
        // The first choice of each tint is the model's default.
        model->tints = {_tintChoices[0].front().paint.color, _tintChoices[1].front().paint.color};
        // Comes first, as the simple and shadow meshes are measured against the full mesh's
        // bounds.
        for (const Part& part : _parts) model->mesh.Append(part.source->mesh, part.matrix, part.tints);

        const float diagonal = glm::length(model->bounds().size());
        Mesh simple;
        for (const Part& part : _parts) {
            // With a diagonal of 10, parts whose broadest side is under 0.75 are skipped.
            if (BroadestSide(part.bounds) < kSimpleShare * diagonal) continue;
            simple.Append(part.source->simpleMesh, part.matrix, part.tints);
        }
        // A model made only of small parts would vanish at a distance, so it falls back to the
        // full mesh.
        model->simpleMesh = simple.triangleCount() > 0 ? std::move(simple) : model->mesh;
        model->shadowMesh = AssembleShadow(model->bounds());
        return model;
    }

    /// Takes the lines' parts by falling size of their shadows, while they still add to the whole.
    Mesh AssembleShadow(const Bounds& bounds) const {
        struct Caster {
            Mesh mesh;
            ShadowCover::Dots dots;
        };
        // One caster for each line, so a row of small copies is judged by their joint shadow.
        // Every part's line number is below this count.
        std::vector<Caster> casters(_lineCount);
        for (const Part& part : _parts)
            casters[part.line].mesh.Append(part.source->shadowMesh, part.matrix, part.tints);
        ShadowCover::Dots whole;
        // Stores each caster's dots and adds them to the whole in one step.
        for (Caster& caster : casters) whole |= caster.dots = ShadowCover(bounds).Of(caster.mesh);
        // The minus sign puts the largest first; equal ones keep the script's order.
        StableSortBy(casters, [](const Caster& caster) { return -static_cast<int>(caster.dots.count()); });

        Mesh shadow;
        ShadowCover::Dots covered;
        for (const Caster& caster : casters) {
            // Counts only dots that no kept caster covers yet. Of 1000 in all, a line that adds 30
            // is left out and one that adds 50 is kept. If the whole is empty, no line is left
            // out.
            const auto added = static_cast<float>((caster.dots & ~covered).count());
            if (added < kShadowShare * static_cast<float>(whole.count())) continue;
            covered |= caster.dots;
            shadow.Append(caster.mesh, Mat4(1), kSameTints);
        }
        return shadow;
    }

    // Only a reference, so the source must outlive the builder.
    const ModelScope::Source& _source;
    ModelScope _scope;
    std::vector<Part> _parts;
    size_t _lineCount = 0;
    // Starts with one default swatch each, so that taking the first choice works in a model
    // without tints.
    std::array<std::vector<Swatch>, 2> _tintChoices{std::vector<Swatch>(1), std::vector<Swatch>(1)};
    bool _hasOwnTints = false;
    /// Of the latest part, and the latest upright box, that were not put on walls.
    float _top = 0;
    Bounds _body;
};

}  // namespace

// The reference points into the cache's map, where adding other models does not move it.
const BuiltModel& BuildModel(const ModelScope::Source& source, const Arguments& arguments) {
    using Models = std::map<std::pair<std::string, Arguments>, BuiltModel>;
    static DataCache<Models> cache;
    Models& models = cache.Get();
    // The same model with other arguments is built and kept separately.
    const std::pair key(source.name, arguments);
    if (const auto found = models.find(key); found != models.end()) return found->second;

    static int nesting = 0;
    struct Nested {
        // Counts in a constructor and destructor, so the depth is restored even when a build
        // throws.
        Nested() { ++nesting; }
        ~Nested() { --nesting; }
    } nested;
    // A model enters the cache only once it is finished, so one that contains itself would never
    // be found there and would recurse without end. The outermost build counts as 1, so the 13th
    // level fails.
    if (nesting > kDeepestNesting) source.script.Fail("the model is made of itself");
    // A build that throws leaves no entry, and the next call tries again.
    return models.emplace(key, ModelBuilder(source).Build(arguments)).first->second;
}

}  // namespace engine
