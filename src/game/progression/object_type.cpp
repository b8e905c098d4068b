/*
 * Reads an object's kind from plain names, trying each name against the enums in a fixed order:
 * unique object, base type, color, group. Load starts from an empty value, so criteria that aren't
 * named stay None.
 */
#include "game/progression/object_type.h"

#include <fmt/format.h>

namespace nebrix {
namespace {

template <class Enum>
bool SetIfNamed(Enum& criterion, std::string_view name) {
    const std::optional<Enum> member = engine::ParseEnum<Enum>(name);
    if (member) criterion = *member;
    return member.has_value();
}

/// Lists may nest, and a later name replaces an earlier one of its kind.
void ReadNames(ObjectType& type, const engine::DataNode& data) {
    if (!data.IsScalar()) {
        for (const engine::DataNode& item : data.items()) ReadNames(type, item);
    } else if (!type.SetByName(data.AsText())) {
        data.Fail(fmt::format("'{}' is no kind of object", data.AsText()));
    }
}

}  // namespace

bool ObjectType::SetByName(std::string_view name) {
    // The first enum with a match takes the name and the others aren't tried. Case matters: `Fire`
    // sets the unique object, `fire` the base type.
    if (SetIfNamed(uniqueObjectType, name)) {
        uniqueObject = IsUnique();
        return true;
    }
    return SetIfNamed(baseType, name) || SetIfNamed(baseColor, name) || SetIfNamed(baseGroup, name);
}

bool ObjectType::operator==(const ObjectType& other) const {
    return uniqueObjectType == other.uniqueObjectType && baseType == other.baseType && baseColor == other.baseColor &&
           baseGroup == other.baseGroup;
}

}  // namespace nebrix

void engine::Codec<nebrix::ObjectType>::Load(nebrix::ObjectType& type, const DataNode& data, const LoadContext&) {
    type = {};
    nebrix::ReadNames(type, data);
}
