/*
 * Loads the tree of mixer groups into a flat list on first use and works out volumes from it. A
 * MixerGroup is an index into that list. A parameter is a level in decibels, stored in the group
 * that names it, so a change counts from the next call of gain().
 */
#include "engine/audio/mixer.h"

#include "engine/data/data_files.h"
#include "engine/host/application.h"

namespace engine {
namespace {

struct GroupData {
    std::string name;
    std::string parameter;
    float decibels = 0;
    // Kept as raw nodes, because AddGroup loads each child itself and gives it its parent's index.
    std::vector<DataNode> groups;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("parameter", parameter);
        fields.Optional("decibels", decibels);
        fields.Optional("groups", groups);
    }
};

struct Group {
    GroupData data;
    std::optional<size_t> parent;
    float parameterValue = 0;
};

// Adds a group before its children, so the outermost gets index 0, the default of MixerGroup.
// Parents are indexes, since pointers would break when the list grows.
void AddGroup(std::vector<Group>& list, const DataNode& node, std::optional<size_t> parent) {
    const auto data = LoadValue<GroupData>(node);
    const size_t index = list.size();
    list.push_back({data, parent});
    for (const DataNode& child : data.groups) AddGroup(list, child, index);
}

/// Each start of the game begins with every parameter at 0.
std::vector<Group>& Groups() {
    static UntilShutdown<std::vector<Group>> groups;
    return groups.Get([] {
        std::vector<Group> list;
        AddGroup(list, DataFiles::Read("mixer"), std::nullopt);
        return list;
    });
}

float& ParameterValue(std::string_view name) {
    for (Group& group : Groups()) {
        if (group.data.parameter == name) return group.parameterValue;
    }
    throw std::invalid_argument(fmt::format("the mixer has no parameter '{}'", name));
}

const DataCheck kMixerCheck("mixer", [](const std::string&) { Groups(); });

}  // namespace

MixerGroup MixerGroup::Named(std::string_view name) {
    for (size_t i = 0; i < Groups().size(); ++i) {
        if (Groups()[i].data.name == name) return {static_cast<int>(i)};
    }
    throw std::invalid_argument(fmt::format("the mixer has no group '{}'", name));
}

// Decibels add up where factors multiply: -6 here and -14 in the group around it make -20, a
// factor of 0.1. It is the total that is tested against kSilence.
float MixerGroup::gain() const {
    float decibels = 0;
    for (std::optional<size_t> at = index; at; at = Groups()[*at].parent) {
        decibels += Groups()[*at].data.decibels + Groups()[*at].parameterValue;
    }
    return decibels <= Mixer::kSilence ? 0 : std::pow(10.f, decibels / 20);
}

void Codec<MixerGroup>::Load(MixerGroup& group, const DataNode& data, const LoadContext&) {
    CheckAt(data, [&] { group = MixerGroup::Named(data.AsText()); });
}

float Mixer::parameter(std::string_view name) {
    return ParameterValue(name);
}

void Mixer::SetParameter(std::string_view name, float decibels) {
    ParameterValue(name) = decibels;
}

}  // namespace engine
