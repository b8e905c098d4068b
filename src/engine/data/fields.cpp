/*
 * Loads an object's described fields from design data and copies them from one object to another.
 * Each Field carries its name, the address of its value, and the functions that load and copy it.
 * Load first matches the entries to fields, then loads field by field and checks ranges. Relinker
 * finds the copy of an original by id, and has to be sealed before it is searched, because the
 * search relies on sorted pairs.
 */
#include "engine/data/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/text_format.h"

namespace engine {
namespace {

using Field = Fields::Field;

// Looks at the data, since the value's type is unknown here. Lists and maps are checked item by
// item: with a maximum of 10, `[1, 20]` fails at 20. Text that is no number passes.
void CheckRange(const Field& field, const DataNode& data) {
    if (data.IsList()) {
        for (const DataNode& item : data.items()) CheckRange(field, item);
    } else if (data.IsMap()) {
        for (const auto& entry : data.entries()) CheckRange(field, entry.value);
    } else if (const auto number = data.IsScalar() ? ParseFloat(data.AsText()) : std::nullopt) {
        if (*number < field.min) data.Fail(Format("'{0}' must be at least {1}", field.name, field.min));
        if (*number > field.max) data.Fail(Format("'{0}' must be at most {1}", field.name, field.max));
    }
}

void LoadOne(const Field& field, const DataNode& data, const LoadContext& context) {
    if (field.required && data.IsNull()) data.Fail(fmt::format("'{}' needs a value", field.name));
    field.load(field.value, data, context);
    if (field.min != -kInfinity || field.max != kInfinity) CheckRange(field, data);
}

/// The empty key stands for the first field.
size_t IndexOf(const std::vector<Field>& fields, const DataNode::Entry& entry) {
    // Tested first, because index 0 below needs a field to exist.
    if (fields.empty()) entry.value.Fail("this takes no data; write {}");
    if (entry.key.empty()) return 0;
    const auto found = std::ranges::find(fields, entry.key, &Field::name);
    if (found != fields.end()) return static_cast<size_t>(found - fields.begin());

    std::vector<std::string_view> names;
    std::ranges::transform(fields, std::back_inserter(names), &Field::name);
    entry.value.Fail(fmt::format("unknown key '{}'; expected one of {}", entry.key, fmt::join(names, ", ")));
}

}  // namespace

void Relinker::Seal() {
    std::ranges::sort(_pairs, {}, &std::pair<int, Object*>::first);
}

Object* Relinker::CopyOf(Handle original) const {
    const auto found = std::ranges::lower_bound(_pairs, original.id(), {}, &std::pair<int, Object*>::first);
    // The search gives the first id not below the wanted one: with 3 and 8 held, 5 finds 8, and so
    // null is returned.
    return found != _pairs.end() && found->first == original.id() ? found->second : nullptr;
}

Field& Fields::Add(const Field& field) {
    return _fields.emplace_back(field);
}

void Fields::Load(const DataNode& data, const LoadContext& context, std::string_view ignoredKey) const {
    // A bare value such as `5` is wrapped as the single entry that IndexOf gives to the first
    // field. `map` also keeps alive the entries that `given` points to.
    const DataNode map = data.IsMap() || data.IsNull() ? data : data.WithEntries({{"", data}});

    // A field can be given twice, as the short form and by name, by a template and its user: the later one holds.
    std::vector<const DataNode*> given(_fields.size());
    for (const DataNode::Entry& entry : map.entries()) {
        // An empty `ignoredKey` ignores nothing; compared as it is, it would drop the short form,
        // whose key is empty too.
        if (ignoredKey.empty() || entry.key != ignoredKey) given[IndexOf(_fields, entry)] = &entry.value;
    }
    // Fields load in the order they were described, whatever the order in the data; an optional
    // one left out keeps its value.
    for (size_t i = 0; i < _fields.size(); ++i) {
        if (given[i]) {
            LoadOne(_fields[i], *given[i], context);
        } else if (_fields[i].required) {
            data.Fail(fmt::format("'{}' is missing", _fields[i].name));
        }
    }
}

void Fields::CopyFrom(const Fields& original, const Relinker& links) const {
    // Pairs fields by position, so both sides must be described in the same order.
    for (size_t i = 0; i < _fields.size(); ++i) _fields[i].copy(_fields[i].value, original._fields.at(i).value, links);
}

const DataNode* Fields::ExpectArguments(const DataNode& list, size_t count) {
    if (list.items().size() != count) list.Fail(fmt::format("this operation takes {} arguments", count));
    return list.items().data();
}

void CheckAt(const DataNode& data, const std::function<void()>& check) {
    try {
        check();
    } catch (const FatalError&) {
        // A DataError is a FatalError that already names its place, so it passes unchanged.
        throw;
    } catch (const std::exception& error) {
        data.Fail(error.what());
    }
}

}  // namespace engine
