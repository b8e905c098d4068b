#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/data/data_node.h"

namespace engine {

class Fields;
class Relinker;
struct LoadContext;

/// Design data whose class is chosen by the data: `{type: CoinReward, amount: 50}`. Fields hold one through a
/// `unique_ptr` or `shared_ptr`; a catalogue file is one. Plain structs need only a `Describe`, not this base.
class Record {
public:
    virtual ~Record() = default;

    virtual void Describe(Fields&) {}
    /// Runs once the fields are read. Throw to refuse the data; the error gains the file and line.
    virtual void AfterLoad() {}
};

/// Makes a Record class known to the loader; see ENGINE_RECORD.
struct RecordType {
    using Factory = std::unique_ptr<Record> (*)();
    RecordType(std::string_view name, const std::type_info& type, Factory create);

    /// Reads a record of the class that its `type` key names, or of the class `expected` when it has none.
    /// `fits` tells whether the record is of a class that the field can hold.
    static std::unique_ptr<Record> Load(const DataNode& data, const LoadContext& context,
                                        const std::type_info& expected, bool (*fits)(const Record&));
    static std::unique_ptr<Record> Clone(const Record& original, const Relinker& links);
};

template <class T>
bool IsRecordOf(const Record& record) {
    return dynamic_cast<const T*>(&record) != nullptr;
}

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

/// Put in the class's .cpp, inside its namespace. The _AS form gives the data another name for it.
#define ENGINE_RECORD(Class) ENGINE_RECORD_AS(Class, #Class)
#define ENGINE_RECORD_AS(Class, name)                                 \
    static const ::engine::RecordType ENGINE_JOIN(kRecord, __LINE__)( \
        name, typeid(Class), []() -> std::unique_ptr<::engine::Record> { return std::make_unique<Class>(); })
