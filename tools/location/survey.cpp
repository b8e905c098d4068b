/*
 * Reads a scene's data, without running the scene, into a flat list of things with their role,
 * size and level. Survey::Of finds the layout and the arena in the node tree, classifies each of
 * the plan's nodes once, and then copies that result for each placement. Only objects are
 * measured, and only after their placement is set. The queries at the end derive their answers
 * from the list at each call and keep nothing.
 */
#include "location/survey.h"

#include <algorithm>

#include "engine/data/data_files.h"
#include "engine/scene/node_definition.h"
#include "engine/scene/template.h"
#include "game/world/size_levels.h"

namespace location {
namespace {

using engine::DataNode;
using engine::NodeDefinition;
using engine::Vec2;

/// The first field of the first such component in the tree, in either of its spellings.
const DataNode* FindField(const NodeDefinition& node, std::string_view component, std::string_view field) {
    // The first node with the component settles the search, even if it lacks the field. The result
    // is then null, and no later node is tried.
    if (const DataNode* data = node.components.Find(component)) {
        return data->Find(field) ? data->Find(field) : data->Find("");
    }
    for (const NodeDefinition& child : node.children) {
        if (const DataNode* found = FindField(child, component, field)) return found;
    }
    return nullptr;
}

// Expands the data afresh at each call. What FindField returns points into this tree, so a caller
// that goes on using it must keep the tree alive.
NodeDefinition Define(const std::string& scene) {
    return NodeDefinition::Expand(engine::DataFiles::Read(scene));
}

/// What all placements of one node have in common.
Survey::Thing Classify(const DataNode& data) {
    const NodeDefinition node = NodeDefinition::Expand(data);
    const DataNode* tag = node.properties.Find("tag");
    Survey::Thing thing;
    thing.moves = node.components.Contains("PathMovement");
    // The later tests win: a node with both PeopleMovement and ObjScore ends as an Object, even if
    // its tag is "spawn". One that meets none of the three stays Scenery.
    if (tag && tag->AsText() == "spawn") thing.role = Survey::Role::Spawn;
    if (node.components.Contains("PeopleMovement")) thing.role = Survey::Role::Walker;
    if (node.components.Contains("ObjScore")) thing.role = Survey::Role::Object;
    if (const DataNode* type = FindField(node, "ObjScore", "thisType")) {
        thing.type = engine::LoadValue<nebrix::ObjectType>(*type);
    }
    return thing;
}

// Needs thing.placed to be set. The level comes from the fitted footprint, not from the raw size,
// so the two always agree. The turn is left out, as x and z are the model's own.
void Measure(Survey::Thing& thing, const nebrix::SizeLevels& levels) {
    if (!thing.placed.model) throw std::invalid_argument(thing.placed.source + ": an object needs a model");
    const engine::Vec3 size = thing.placed.model->bounds().size() * thing.placed.scale;
    thing.footprint = levels.Fit({size.x, size.z});
    thing.level = levels.LevelOf(thing.footprint);
}

}  // namespace

std::vector<std::string> Survey::FindScenes() {
    std::vector<std::string> scenes = engine::DataFiles::List("scenes");
    // Having an arena with a size is what marks a scene as a location. The pointer is only tested
    // for null, so the temporary tree may go straight after.
    std::erase_if(scenes, [](const std::string& scene) { return !FindField(Define(scene), "Arena", "size"); });
    // The tutorial's garden is small on purpose, and not held to a location's numbers.
    std::erase(scenes, "scenes/34_Tutorial");
    return scenes;
}

Survey Survey::Of(const std::string& scene) {
    // The result is dropped; the call is here so that a scene that does not load throws before its
    // data is looked into.
    engine::Template<>(scene).prototype();
    const NodeDefinition root = Define(scene);
    const DataNode* layout = FindField(root, "Layout", "name");
    const DataNode* arena = FindField(root, "Arena", "size");
    if (!layout || !arena) throw std::invalid_argument(scene + " has no layout in an arena");

    const auto plan = engine::LayoutPlan::Load(layout->AsText());
    Survey survey{.name = scene.substr(scene.find('_') + 1),
                  .layout = layout->AsText(),
                  .arena = engine::LoadValue<Vec2>(*arena),
                  .things = {},
                  .shortfalls = plan.shortfalls};
    // Runs parallel to plan.nodes, because a placement names its node by index. The order must be
    // kept.
    std::vector<Thing> kinds;
    std::ranges::transform(plan.nodes, std::back_inserter(kinds), Classify);
    const auto levels = nebrix::SizeLevels::Shared();
    for (const engine::Placement& placed : plan.placements) {
        Thing& thing = survey.things.emplace_back(kinds[placed.node]);
        thing.placed = placed;
        if (thing.role == Role::Object) Measure(thing, levels);
    }
    return survey;
}

// Points into things, so the result is good only while this survey lives and the list is not
// changed.
std::vector<const Survey::Thing*> Survey::All(Role role) const {
    std::vector<const Thing*> all;
    for (const Thing& thing : things) {
        if (thing.role == role) all.push_back(&thing);
    }
    return all;
}

std::vector<int> Survey::CountByLevel() const {
    // Has an entry for each level, 0 where there are no objects, so callers may index it by level.
    std::vector<int> counts(nebrix::SizeLevels::Shared().count());
    for (const Thing* object : All(Role::Object)) ++counts[object->level];
    return counts;
}

float Survey::Inset(Vec2 point) const {
    // The arena is centred on the origin, so abs folds all four sides into one test. In an arena
    // of 100 by 80 the point (45, -10) has insets 5 and 30, which gives 5; (52, 0) gives -2.
    const Vec2 inset = arena / 2.f - glm::abs(point);
    return std::min(inset.x, inset.y);
}

}  // namespace location
