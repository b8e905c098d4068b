// nebrix-view draws design data to a PNG file without starting the game. See docs/models.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/data/data_files.h"
#include "engine/host/screen.h"
#include "engine/render/layouts/layout_plan.h"
#include "engine/render/models/model_scope.h"
#include "engine/render/renderer.h"
#include "view/contact_sheet.h"

namespace view {
namespace {

using engine::Bitmap;
using engine::Picture;

// An empty list or optional means that the option was not given, so each drawing keeps its own
// default.
struct Options {
    std::string subject;
    std::string name;
    std::string file;
    std::vector<std::string> overlays;
    std::vector<float> size;
    std::vector<float> at;
    std::optional<float> span;
    std::optional<float> turn;
    std::optional<float> pitch;
};

constexpr engine::Color kBackdrop{0.42f, 0.47f, 0.62f};

/// `style` with whatever the options change.
Picture Styled(Picture style, const Options& options) {
    style.background = kBackdrop;
    // A single value is both front and back, so it gives a square.
    if (!options.size.empty()) style.size = {options.size.front(), options.size.back()};
    if (!options.at.empty()) style.at = engine::Vec3(options.at[0], 0, options.at[1]);
    // Unlike turn and pitch, the span does not fall back on that of the style: without the option
    // it is left unset.
    style.span = options.span;
    style.turn = options.turn.value_or(style.turn);
    style.pitch = options.pitch.value_or(style.pitch);
    return style;
}

// The default view for layouts and scenes: straight down and 1400 pixels square, unless the
// options say otherwise.
Picture FromAbove(const Options& options) {
    return Styled({.size = engine::Vec2(1400), .turn = 180, .pitch = 90}, options);
}

/// Of a folder, a file or a single model.
std::vector<std::string> ModelsUnder(const std::string& name) {
    const std::string path = name == "." ? "models" : "models/" + name;
    // If the path exists as it stands, it is taken for one model file. Otherwise the files listed
    // under it are gone through.
    if (engine::DataFiles::Exists(path)) return engine::ModelScope::ModelsIn(name);
    std::vector<std::string> models;
    for (const std::string& file : engine::DataFiles::List(path)) {
        // Cuts off the leading "models/", as ModelsIn takes names without it: "models/farm/barn"
        // becomes "farm/barn".
        std::ranges::move(engine::ModelScope::ModelsIn(file.substr(file.find('/') + 1)), std::back_inserter(models));
    }
    // Nothing listed means that the name is neither file nor folder, so it is passed on as a
    // single model's name.
    return models.empty() ? std::vector{name} : models;
}

Bitmap DrawModels(const Options& options) {
    return DrawContactSheet(ModelsUnder(options.name), Styled({.size = engine::Vec2(200), .pitch = 40}, options));
}

void Report(const engine::LayoutPlan& plan) {
    // Counts by the model's address, so placements that share one loaded model make one line. The
    // pointers do not own the models; the plan must outlive this map.
    engine::OrderedMap<const engine::Model*, int> counts;
    for (const engine::Placement& placed : plan.placements) {
        if (placed.model) ++counts[placed.model.get()];
    }
    for (const auto& [model, count] : counts) {
        // The model's own size, before any placement scales it.
        const engine::Vec3 size = model->bounds().size();
        fmt::print("{:5} {:32} diagonal {:5.1f}, triangles {} (simple {}, shadow {})\n", count, model->name,
                   std::hypot(size.x, size.z), model->mesh.triangleCount(), model->simpleMesh.triangleCount(),
                   model->shadowMesh.triangleCount());
    }
    // Counts placements without a model too, so it may exceed the sum of the lines above.
    fmt::print("{:5} placed\n", plan.placements.size());
    for (const std::string& line : plan.shortfalls) fmt::print("{}\n", line);
    for (const std::string& line : plan.FindOverlaps()) fmt::print("{}\n", line);
}

Bitmap DrawLayout(const Options& options) {
    // Reported before drawing, so the figures are printed even if the picture then fails.
    Report(engine::LayoutPlan::Load(options.name));
    Picture picture = FromAbove(options);
    picture.layout = options.name;
    return picture.ToBitmap();
}

Bitmap DrawScene(const Options& options) {
    Picture picture = FromAbove(options);
    picture.tree = engine::Template<>(options.name);
    return picture.ToBitmap();
}

Bitmap DrawThroughCamera(const Options& options) {
    // The screen gets its size first, so that the scene is set up and captured at that size. Only
    // the size is taken from the options here; the view is the scene's own, so --at, --span,
    // --turn and --pitch change nothing.
    engine::Screen::SetSize(Styled({.size = {720, 1280}}, options).size);
    engine::Template<>(options.name).Instantiate();
    return engine::Renderer::Capture();
}

// Serves both as the list of subjects the command line accepts and as the table that calls them,
// so a new subject needs only an entry here.
const std::map<std::string, Bitmap (*)(const Options&)> kSubjects{
    {"models", DrawModels}, {"layout", DrawLayout}, {"scene", DrawScene}, {"camera", DrawThroughCamera}};

}  // namespace
}  // namespace view

int main(int argc, char** argv) {
    view::Options options;
    CLI::App app("Draws models, a layout or a scene to a PNG file.");
    app.add_option("subject", options.subject, "What to draw")->required()->check(CLI::IsMember(view::kSubjects));
    app.add_option("name", options.name, "A model, model file or folder; a layout; a template or scene")->required();
    app.add_option("file", options.file, "The PNG file to write")->required();
    app.add_option("--overlay", options.overlays, "Design data that takes precedence over data/")
        ->allow_extra_args(false);
    app.add_option("--size", options.size, "Pixels of the picture, or of each model")->expected(1, 2);
    // Exactly two values, which Styled relies on when it reads at[0] and at[1].
    app.add_option("--at", options.at, "The x and z in the middle")->expected(2);
    app.add_option("--span", options.span, "Units from the bottom of the picture to its top");
    app.add_option("--turn", options.turn, "Degrees round from the front");
    app.add_option("--pitch", options.pitch, "Degrees down; 90 is from above");
    CLI11_PARSE(app, argc, argv);

    try {
        // Must come before the drawing, which is what reads the data the overlays take precedence
        // over.
        for (const std::string& overlay : options.overlays) engine::DataFiles::AddOverlay(overlay);
        // The lookup cannot fail, as parsing has already checked the subject against the same map.
        // The file is written only once the whole picture is drawn.
        view::kSubjects.at(options.subject)(options).SavePng(options.file);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
