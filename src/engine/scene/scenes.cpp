/*
 * Loads scenes one after another. Load queues a job that expands the scene's data on a worker;
 * ActivateReadyLoad takes the oldest job once it is finished, empties the current scene and brings
 * the new tree to life. The queue and the current index sit in one Stage, while each State is
 * shared between the queue and the SceneLoad handles, so a waiting routine can still see `done`
 * after the load has left the queue.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <deque>
#include <map>

#include "engine/base/text_format.h"
#include "engine/data/data_files.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node_definition.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {

struct SceneLoad::State {
    int buildIndex;
    Task<std::shared_ptr<NodeDefinition>> definition;
    // Set once the new components have started, not when the worker finishes.
    bool done = false;
};

namespace {

struct Stage {
    int currentIndex = Scenes::kNone;
    std::deque<std::shared_ptr<SceneLoad::State>> loads;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

/// "scenes/05_Farm" gives 5.
int BuildIndexOf(const std::string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    const size_t underscore = name.find('_');
    const std::optional<int> index =
        underscore == std::string::npos ? std::nullopt : ParseInt(name.substr(0, underscore));
    if (!index) DataFiles::Read(path).Fail("a scene's file is named after its build index, like 05_Farm.yaml");
    return *index;
}

const std::map<int, std::string>& ScenePaths() {
    static DataCache<std::map<int, std::string>> paths;
    return paths.Get([] {
        std::map<int, std::string> byIndex;
        for (const std::string& path : DataFiles::List("scenes")) {
            // When the index is taken, emplace keeps the first entry, so the message can name the
            // earlier file: 05_Farm and 5_Barn would both give 5.
            const auto [entry, isNew] = byIndex.emplace(BuildIndexOf(path), path);
            if (!isNew) DataFiles::Read(path).Fail(fmt::format("{} has the same build index", entry->second));
        }
        return byIndex;
    });
}

std::shared_ptr<NodeDefinition> ExpandScene(int buildIndex) {
    auto scene =
        std::make_shared<NodeDefinition>(NodeDefinition::Expand(DataNode().WithText(Scenes::PathOf(buildIndex))));
    scene->name = Scenes::NameOf(buildIndex);
    return scene;
}

// The built tree is dropped at once; it is made only for the errors that building raises.
const DataCheck kSceneCheck("scenes",
                            [](const std::string& path) { TreeBuilder::Build(*ExpandScene(BuildIndexOf(path))); });

}  // namespace

bool SceneLoad::IsDone() const {
    return _state->done;
}

Wait SceneLoad::operator co_await() const {
    // The lambda holds a copy of the handle, which keeps the State alive even when the awaited
    // SceneLoad was a temporary.
    return Until([load = *this] { return load.IsDone(); });
}

SceneLoad Scenes::Load(int buildIndex) {
    if (!Exists(buildIndex))
        throw std::invalid_argument(fmt::format("there is no scene with build index {}", buildIndex));
    auto& loads = TheStage().loads;
    loads.push_back(
        std::make_shared<SceneLoad::State>(buildIndex, RunOnWorker([=] { return ExpandScene(buildIndex); })));
    return SceneLoad(loads.back());
}

bool Scenes::IsLoading() {
    // Already false while the last load is being swapped in, because it leaves the queue first;
    // its IsDone is still false then.
    return !TheStage().loads.empty();
}

int Scenes::currentIndex() {
    return TheStage().currentIndex;
}

bool Scenes::Exists(int buildIndex) {
    return ScenePaths().contains(buildIndex);
}

std::string Scenes::NameOf(int buildIndex) {
    const std::string path = PathOf(buildIndex);
    // In "scenes/05_Farm" the search starts at 7, after the slash, finds the underscore at 9 and
    // returns "Farm". For an empty path both searches give npos, which wraps to 0, and the result
    // is empty.
    return path.substr(path.find('_', path.rfind('/') + 1) + 1);
}

std::string Scenes::PathOf(int buildIndex) {
    return Exists(buildIndex) ? ScenePaths().at(buildIndex) : "";
}

Signal<>& Scenes::onUnloaded() {
    static Signal<> signal;
    return signal;
}

Signal<int>& Scenes::onLoaded() {
    static Signal<int> signal;
    return signal;
}

void Scenes::ActivateReadyLoad() {
    Stage& stage = TheStage();
    // Under a hold even a finished load stays queued.
    if (stage.loads.empty() || World::IsHeld()) return;
    const std::shared_ptr<SceneLoad::State> load = stage.loads.front();
    // Only the front is asked, so a later load that finishes sooner still waits its turn.
    if (!load->definition.IsDone()) return;
    stage.loads.pop_front();

    // Whatever the old scene creates on its way out goes with it.
    while (World::scene().childCount() > 0) {
        World::scene().DestroyChildren();
        Lifecycle::Sweep();
    }
    onUnloaded().Emit();

    // Set before the new components are created, so they read their own scene's index; onUnloaded
    // listeners still read the old one.
    stage.currentIndex = load->buildIndex;
    // The exchange takes the definition out of the State, so handles kept after the swap do not
    // hold on to the scene's data.
    World::scene().Adopt(TreeBuilder::Build(*std::exchange(load->definition, {}).Get()));
    Lifecycle::StartNewComponents();
    load->done = true;
    onLoaded().Emit(load->buildIndex);
}

}  // namespace engine
