/*
 * Builds the object that design data describes, or a fresh copy of one, by finding its class's
 * factory in the registry and filling in the fields that its Describe lists.
 */
#include "engine/data/record.h"

#include <fmt/format.h>

#include "engine/data/class_registry.h"
#include "engine/data/fields.h"

namespace engine {
namespace {

using Registry = ClassRegistry<RecordType::Factory>;

std::unique_ptr<Record> Create(const DataNode& data, const DataNode* type, const std::type_info& expected) {
    // A given name is looked up alone: an unknown one fails instead of falling back to the
    // expected class.
    if (const auto create = type ? Registry::Find(type->AsText()) : Registry::Find(expected)) return create();
    if (type) type->Fail(fmt::format("unknown type '{}'", type->AsText()));
    data.Fail(fmt::format("'type' is missing: which kind of {} is this?", TypeName(expected)));
}

}  // namespace

RecordType::RecordType(std::string_view name, const std::type_info& type, Factory create) {
    Registry::Add(name, type, create);
}

std::unique_ptr<Record> RecordType::Load(const DataNode& data, const LoadContext& context,
                                         const std::type_info& expected, bool (*fits)(const Record&)) {
    const DataNode* type = data.IsMap() ? data.Find("type") : nullptr;
    std::unique_ptr<Record> record = Create(data, type, expected);
    // Without a `type` the factory was found by `expected` itself, so a misfit comes only from a
    // named class and `type` is not null here.
    if (!fits(*record)) type->Fail(fmt::format("'{}' is no kind of {}", type->AsText(), TypeName(expected)));

    Fields fields;
    record->Describe(fields);
    fields.Load(data, context, "type");
    CheckAt(data, [&] { record->AfterLoad(); });
    return record;
}

std::unique_ptr<Record> RecordType::Clone(const Record& original, const Relinker& links) {
    // Goes by the dynamic type, so a copy made through a base reference keeps its full class.
    const Factory create = Registry::Find(typeid(original));
    if (!create) throw std::logic_error(TypeName(typeid(original)) + " cannot be copied without ENGINE_RECORD");
    std::unique_ptr<Record> copy = create();
    Codec<Record>::Copy(*copy, original, links);
    return copy;
}

}  // namespace engine
