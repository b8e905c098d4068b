/*
 * Builds a NodeDefinition tree out of design data by recursion. Expander reads a template, fills
 * in its parameters while it is still plain data, expands the result (which may itself use a
 * template), and then applies the user's own entries on top, so the outermost data wins. Each
 * entry of `children` is first multiplied by `repeat` and filtered by `if`, then either changes a
 * node that the template made or is added as a new one. Apart from the nesting depth, no state is
 * shared between the steps.
 */
#include "engine/scene/node_definition.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/text_format.h"
#include "engine/data/data_files.h"

namespace engine {
namespace {

using Parameters = OrderedMap<std::string, DataNode>;

// Counts templates open at once, whether nested through `use` or through children. Templates used
// one after another do not add up.
constexpr int kMaxTemplateDepth = 40;
constexpr int kMaxRepeat = 1000;

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

/// The parameter that stands for this whole value, as in `style: $style`.
const DataNode* WholeParameter(const DataNode& data, const Parameters& parameters) {
    // Text such as "${name}" gets here too, but is looked up as "{name}", so it normally finds
    // nothing and is left to Interpolate.
    if (!data.IsScalar() || !data.AsText().starts_with('$')) return nullptr;
    return parameters.Find(std::string_view(data.AsText()).substr(1));
}

// Fills in each "${name}" inside a text. Marks of unknown names stay as they are, which lets a
// repeat's "${index}" survive the filling in of a template's parameters until Multiply replaces
// it.
DataNode Interpolate(const DataNode& data, const Parameters& parameters) {
    if (data.AsText().find("${") == std::string::npos) return data;
    std::string text = data.AsText();
    for (const auto& [name, value] : parameters) {
        const std::string mark = "${" + name + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            const std::string piece = value.IsNull() ? "" : value.AsText();
            text.replace(at, mark.size(), piece);
            // Continues behind the inserted text; a value that contains its own mark would
            // otherwise be replaced forever.
            at += piece.size();
        }
    }
    return data.WithText(std::move(text));
}

// Copies the data with its parameters filled in, at all depths. A value that is just `$name`
// becomes the parameter's whole value, map or list included, and that value is not searched for
// further parameters.
DataNode Substitute(const DataNode& data, const Parameters& parameters) {
    const auto isDropped = [&](const DataNode& value) {
        const DataNode* parameter = WholeParameter(value, parameters);
        return parameter && parameter->IsNull();
    };
    if (data.IsList()) {
        std::vector<DataNode> items;
        for (const DataNode& item : data.items()) {
            if (!isDropped(item)) items.push_back(Substitute(item, parameters));
        }
        return data.WithItems(std::move(items));
    }
    if (data.IsMap()) {
        std::vector<DataNode::Entry> entries;
        for (const auto& [key, value] : data.entries()) {
            // An entry whose parameter is null vanishes as if it had not been written; left as
            // null, a component would be taken for one to remove. `if` must stay, because Multiply
            // reads its null as false and a missing `if` as true.
            if (key != "if" && isDropped(value)) continue;
            const bool isParameter = key.starts_with("${");
            entries.push_back({isParameter ? Interpolate(data.WithText(key), parameters).AsText() : key,
                               Substitute(value, parameters)});
        }
        return data.WithEntries(std::move(entries));
    }
    if (const DataNode* parameter = WholeParameter(data, parameters)) return *parameter;
    return data.IsNull() ? data : Interpolate(data, parameters);
}

/// A template's file with its parameters filled in. Arguments that it does not declare pass on to its own base.
DataNode FillParameters(const DataNode& file, const DataNode& arguments) {
    Parameters parameters;
    if (const DataNode* declared = file.Find("params")) {
        for (const auto& [name, fallback] : declared->entries()) parameters[name] = fallback;
    }
    std::vector<DataNode::Entry> passedOn;
    for (const DataNode::Entry& argument : arguments.entries()) {
        if (DataNode* parameter = parameters.Find(argument.key)) {
            *parameter = argument.value;
        } else if (file.Find("use")) {
            passedOn.push_back(argument);
        } else {
            argument.value.Fail(fmt::format("{} has no parameter '{}'", file.file(), argument.key));
        }
    }
    // Apply takes unknown keys for components, so these two must be gone before it sees the data.
    const DataNode body = file.Without("params").Without("fragment");
    DataNode filled = parameters.empty() ? body : Substitute(body, parameters);
    if (passedOn.empty()) return filled;
    // The arguments left over become part of the `with` beside this file's `use`, so they reach
    // the base when Expand handles it.
    return file.WithEntries({{"with", arguments.WithEntries(std::move(passedOn))}}).LaidOver(filled);
}

/// One entry of `children` as the nodes that it stands for, after `repeat` and `if`.
std::vector<DataNode> Multiply(const DataNode& child) {
    if (const DataNode* repeat = child.Find("repeat")) {
        const long long count = repeat->AsInteger();
        if (count < 0 || count > kMaxRepeat) repeat->Fail(fmt::format("'repeat' must be 0 to {}", kMaxRepeat));
        std::vector<DataNode> copies;
        for (int i = 0; i < count; ++i) {
            const Parameters counters{{"index", repeat->WithText(ToText(i))},
                                      {"number", repeat->WithText(ToText(i + 1))}};
            // With `repeat: 3`, index runs 0, 1, 2 and number 1, 2, 3. The counters are filled in
            // before the recursive call looks at `if`, so each copy can decide for itself. They
            // also reach into nested children, so an outer repeat fills in "${index}" before an
            // inner one runs.
            std::ranges::move(Multiply(Substitute(child.Without("repeat"), counters)), std::back_inserter(copies));
        }
        return copies;
    }
    const DataNode* condition = child.Find("if");
    if (!condition) return {child};
    // Only null and the text "false" leave the child out; "0" keeps it.
    if (condition->IsNull() || (condition->IsScalar() && condition->AsText() == "false")) return {};
    return {child.Without("if")};
}

// Follows the path strictly from child to child, taking the first of several with one name. The
// pointer holds only until a `children` list on the way to it changes.
NodeDefinition* FindByPath(NodeDefinition& root, std::string_view path) {
    NodeDefinition* node = &root;
    for (const std::string& name : Split(path, '/')) {
        const auto child = std::ranges::find(node->children, name, &NodeDefinition::name);
        if (child == node->children.end()) return nullptr;
        node = &*child;
    }
    return node;
}

// Tries the path from `root`, then from each node below, depth first: a deep match under the first
// child comes before a shallower one under the second.
NodeDefinition* FindAnywhere(NodeDefinition& root, std::string_view path) {
    if (NodeDefinition* found = FindByPath(root, path)) return found;
    for (NodeDefinition& child : root.children) {
        if (NodeDefinition* found = FindAnywhere(child, path)) return found;
    }
    return nullptr;
}

/// The node that `slot` or `into` names.
NodeDefinition& Receiver(NodeDefinition& root, const DataNode& name) {
    if (name.IsNull() || name.AsText() == ".") return root;
    NodeDefinition* found = FindAnywhere(root, name.AsText());
    if (!found) name.Fail(fmt::format("{} has no node '{}'", root.name, name.AsText()));
    return *found;
}

/// The template's node that a child's data is meant to change, if any.
NodeDefinition* FindOverridden(NodeDefinition& root, const DataNode& child) {
    const DataNode* name = child.Find("name");
    if (!name) return nullptr;
    // A path can only mean an existing node, so a failed search is an error here, while a plain
    // name that is not found makes a new child.
    if (name->AsText().find('/') != std::string::npos) return &Receiver(root, *name);
    if (const DataNode* into = child.Find("into")) return FindByPath(Receiver(root, *into), name->AsText());
    NodeDefinition* found = FindByPath(root, name->AsText());
    return found ? found : FindByPath(Receiver(root, root.slot), name->AsText());
}

// Merges one component's data into the node. Null removes the component, and a value that is not a
// map is stored under the empty key as the short form. Given {a: 3} over {a: 1, b: 2}, the fields
// become b: 2, a: 3.
void ApplyComponent(NodeDefinition& node, const std::string& key, const DataNode& data) {
    if (data.IsNull()) {
        if (!node.components.Remove(key))
            data.Fail(fmt::format("there is no {0} to remove; '{0}: {{}}' adds one", key));
        return;
    }
    const DataNode given = data.IsMap() ? data : data.WithEntries({{"", data}});
    DataNode& fields = node.components[key];

    // What is given goes last, because the short form and the name can both mean the first field.
    std::vector<DataNode::Entry> merged;
    for (const DataNode::Entry& entry : fields.entries()) {
        if (!given.Find(entry.key)) merged.push_back(entry);
    }
    for (const auto& [name, value] : given.entries()) {
        const DataNode* old = fields.Find(name);
        merged.push_back({name, old ? value.LaidOver(*old) : value});
    }
    fields = given.WithEntries(std::move(merged));
}

// One instance serves one whole expansion, since the depth has to be counted across all the
// recursive calls.
class Expander {
public:
    NodeDefinition Expand(const DataNode& data) {
        if (data.IsScalar()) return ExpandTemplate(data, {});
        NodeDefinition node;
        const DataNode* arguments = data.Find("with");
        if (const DataNode* base = data.Find("use")) {
            node = ExpandTemplate(*base, arguments ? *arguments : DataNode());
        } else if (arguments) {
            arguments->Fail("'with' needs a 'use' beside it");
        }
        // Comes after the base is built, so that the data beside `use` changes what the template
        // made.
        Apply(node, data);
        return node;
    }

private:
    NodeDefinition ExpandTemplate(const DataNode& path, const DataNode& arguments) {
        if (++_depth > kMaxTemplateDepth) path.Fail("this template contains itself");
        const std::string file = NodeDefinition::LocateTemplate(path);
        const DataNode data = FillParameters(DataFiles::Read(file), arguments);
        NodeDefinition node = Expand(data);
        // Without a name of its own, "templates/ui/Button" gives "Button". A file with a `use`
        // keeps the name that its base provided. A `name: $name` whose parameter is null has been
        // dropped by now and falls back to the file too.
        if (!data.Find("name") && !data.Find("use")) node.name = file.substr(file.rfind('/') + 1);
        --_depth;
        return node;
    }

    void Apply(NodeDefinition& node, const DataNode& data) {
        for (const auto& [key, value] : data.entries()) {
            if (key == "name") {
                node.name = value.AsText();
            } else if (IsOneOf(key, {"active", "tag", "layer", "position", "rotation", "scale"})) {
                // Properties are replaced whole, unlike components, whose fields are merged.
                node.properties[key] = value;
            } else if (!IsOneOf(key, {"use", "with", "slot", "into", "children"})) {
                ApplyComponent(node, key, value);
            }
        }
        if (const DataNode* children = data.Find("children")) ApplyChildren(node, *children);
        // Set after the children, which therefore still go to the base's slot. The new slot counts
        // for whoever builds on this node.
        if (const DataNode* slot = data.Find("slot")) node.slot = *slot;
    }

    void ApplyChildren(NodeDefinition& node, const DataNode& children) {
        // Added last, so that siblings of one name are not taken for changes to each other.
        std::vector<DataNode> added;
        for (const DataNode& item : children.items()) {
            for (const DataNode& child : Multiply(item)) {
                if (NodeDefinition* overridden = FindOverridden(node, child)) {
                    // The name served to find the node and may be a path, so it must not become
                    // the node's new name.
                    Override(*overridden, child.Without("name"));
                } else {
                    added.push_back(child);
                }
            }
        }
        for (const DataNode& child : added) {
            const DataNode* into = child.Find("into");
            // The receiver is looked up afresh for each child, because adding one can move the
            // nodes that an earlier pointer or reference meant.
            Receiver(node, into ? *into : node.slot).children.push_back(Expand(child));
        }
    }

    // Plain changes are applied to the node in place. With a `use`, the node is built anew from
    // that template and loses its former components and children; only its name stays, so that
    // paths to it still work.
    void Override(NodeDefinition& node, const DataNode& changes) {
        if (!changes.Find("use") && !changes.Find("with")) return Apply(node, changes);
        const std::string name = node.name;
        node = Expand(changes);
        node.name = name;
    }

    int _depth = 0;
};

}  // namespace

NodeDefinition NodeDefinition::Expand(const DataNode& data) {
    return Expander().Expand(data);
}

std::string NodeDefinition::LocateTemplate(const DataNode& path) {
    // The templates folder goes first, so a file there hides one with the same path outside it.
    for (std::string file : {"templates/" + path.AsText(), path.AsText()}) {
        if (DataFiles::Exists(file)) return file;
    }
    path.Fail(fmt::format("there is no template '{}'", path.AsText()));
}

}  // namespace engine
