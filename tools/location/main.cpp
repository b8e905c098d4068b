// nebrix-location checks location scenes, and describes and draws one. See docs/locations.md.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "engine/data/data_files.h"
#include "engine/render/picture.h"
#include "location/faults.h"

namespace location {
namespace {

using engine::Bitmap;
using engine::Vec2;
using Tally = engine::OrderedMap<std::string, int>;

// Gives "3 Barn, 2 Cow" for a tally of those two, and an empty string for an empty one.
std::string Join(const Tally& tally) {
    std::vector<std::string> items;
    for (const auto& [name, count] : tally) items.push_back(fmt::format("{} {}", count, name));
    return fmt::format("{}", fmt::join(items, ", "));
}

// Relies on the survey having given each object a model and a level below the number of levels, as
// both are used here without a test.
void Describe(const Survey& survey) {
    const std::vector<int> counts = survey.CountByLevel();
    std::vector<Tally> levels(counts.size());
    Tally types;
    size_t triangles = 0;
    // One helper serves four different enums, each of which must have a None, and None is not
    // tallied. An object can add to as many as four entries, so the sum may exceed the number of
    // objects.
    const auto note = [&]<class Enum>(Enum member) {
        if (member != Enum::None) ++types[std::string(engine::EnumName(member))];
    };
    for (const Survey::Thing* object : survey.All(Survey::Role::Object)) {
        ++levels[object->level][object->placed.name];
        triangles += object->placed.model->mesh.triangleCount();
        note(object->type.uniqueObjectType);
        note(object->type.baseGroup);
        note(object->type.baseType);
        note(object->type.baseColor);
    }
    for (size_t level = 0; level < levels.size(); ++level) {
        fmt::print("level {}: {:4}  {}\n", level, counts[level], Join(levels[level]));
    }
    fmt::print("for tasks: {}\n{} triangles in objects\n", Join(types), triangles);
    for (const std::string& line : survey.shortfalls) fmt::print("(note) {}\n", line);
}

/// A line for each object: its level, landmark, group, base kind and colour.
void PrintCensus(const Survey& survey) {
    using engine::EnumName;
    for (const Survey::Thing* object : survey.All(Survey::Role::Object)) {
        const nebrix::ObjectType& type = object->type;
        fmt::print("{} {} {} {} {}\n", object->level, EnumName(type.uniqueObjectType), EnumName(type.baseGroup),
                   EnumName(type.baseType), EnumName(type.baseColor));
    }
}

/// The map, beside a far and a close view at the match camera's angle.
Bitmap Draw(const Survey& survey, std::optional<Vec2> at) {
    // The map fills a square of 960 on the left; the two views, 960 by 480 each, share the column
    // to its right.
    constexpr int kSide = 960;
    const auto spawns = survey.All(Survey::Role::Spawn);
    // Without a point given, the close view looks at the first spawn, or at the origin when the
    // location has none.
    const engine::Vec3 spawn = spawns.empty() ? engine::Vec3(0) : spawns.front()->placed.position;
    const engine::Vec3 middle = at ? engine::Vec3(at->x, 0, at->y) : spawn;
    Bitmap sheet({kSide * 2, kSide});
    // Takes the picture by value so that each view can be given the layout, then copies its pixels
    // to the corner. The part must fit on the sheet from there.
    const auto paint = [&](engine::Size corner, engine::Picture picture) {
        picture.layout = survey.layout;
        const Bitmap part = picture.ToBitmap();
        for (int y = 0; y < part.size.y; ++y) {
            for (int x = 0; x < part.size.x; ++x) sheet.at(corner.x + x, corner.y + y) = part.at(x, y);
        }
    };
    const Vec2 half(kSide, kSide / 2);
    // Straight down, with a margin: an arena 100 wide is shown in a span of 115, which leaves 7.5
    // on either side.
    paint({0, 0},
          {.size = Vec2(kSide), .turn = 180, .pitch = 90, .at = engine::Vec3(0), .span = survey.arena.x * 1.15f});
    paint({kSide, kSide / 2}, {.size = half, .turn = 150, .pitch = 55, .at = engine::Vec3(0), .span = 85});
    paint({kSide, 0}, {.size = half, .turn = 150, .pitch = 55, .at = middle, .span = 28});
    return sheet;
}

// Prints the summary even when there are no faults, and returns true only then.
bool Check(const Survey& survey) {
    const std::vector<std::string> faults = FindFaults(survey);
    for (const std::string& fault : faults) fmt::print("{}\n", fault);
    fmt::print("{}: {} objects, {} faults\n", survey.name, survey.All(Survey::Role::Object).size(), faults.size());
    return faults.empty();
}

bool CheckAll() {
    const auto isFaulty = [](const std::string& scene) { return !Check(Survey::Of(scene)); };
    // Counting visits every scene, so the faults of all are printed. A test such as none_of would
    // stop at the first faulty one. A scene that throws still ends the run.
    return std::ranges::count_if(Survey::FindScenes(), isFaulty) == 0;
}

// Compares what follows the first underscore, so "scenes/05_Farm" answers to "Farm", in exactly
// that spelling. It searches all scenes, so one that FindScenes leaves out, such as the tutorial,
// can still be checked by name.
std::string SceneNamed(const std::string& name) {
    for (const std::string& scene : engine::DataFiles::List("scenes")) {
        if (scene.substr(scene.find('_') + 1) == name) return scene;
    }
    throw std::invalid_argument(fmt::format("there is no data/scenes/NN_{}.yaml", name));
}

}  // namespace
}  // namespace location

int main(int argc, char** argv) {
    std::string name;
    std::string file;
    std::vector<float> at;
    std::vector<std::string> overlays;
    bool census = false;
    CLI::App app("Checks every location, or checks, describes and draws one.");
    app.add_option("name", name, "A scene's name, such as Farm");
    app.add_option("file", file, "A PNG file to draw it to");
    app.add_option("--at", at, "The x and z of the close view")->expected(2);
    app.add_flag("--census", census, "Only list its objects, for other tools");
    // Takes one value each time it is given; otherwise the option would swallow the name and file
    // that follow it.
    app.add_option("--overlay", overlays, "Design data that takes precedence over data/")->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);

    try {
        // Must come before anything is read, or scenes and layouts would load without the
        // overlays.
        for (const std::string& overlay : overlays) engine::DataFiles::AddOverlay(overlay);
        // Exit code 0 means that no faults were found, 1 that there were some or that something
        // threw.
        if (name.empty()) return location::CheckAll() ? 0 : 1;
        const auto survey = location::Survey::Of(location::SceneNamed(name));
        // Ends before the description and the check, so other tools get nothing but the list, and
        // faults do not change the exit code.
        if (census) {
            location::PrintCensus(survey);
            return 0;
        }
        location::Describe(survey);
        // Parsing lets through either no values or two, so at[1] exists whenever the list is not
        // empty.
        const auto middle = at.empty() ? std::nullopt : std::optional(engine::Vec2(at[0], at[1]));
        // Drawn before the check, so a location with faults still gets its picture.
        if (!file.empty()) location::Draw(survey, middle).SavePng(file);
        return location::Check(survey) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
