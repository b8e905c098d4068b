#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace engine {

/// Malformed design data. The message reads "data/screens/shop.yaml:41: what is wrong".
class DataError : public FatalError {
public:
    using FatalError::FatalError;
};

/// One value of a design-data file, which remembers where it was written. Immutable, cheap to copy, and safe to
/// share between threads. Asking for the wrong kind throws a DataError that names the place.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    DataNode() = default;
    /// Reads YAML. `file` is the name that errors carry.
    static DataNode Parse(std::string_view yaml, std::string_view file, int firstLine = 1);

    /// New values that report this node's place.
    DataNode WithText(std::string text) const;
    DataNode WithItems(std::vector<DataNode> items) const;
    DataNode WithEntries(std::vector<Entry> entries) const;
    /// This map less one key.
    DataNode Without(std::string_view key) const;
    /// Maps merge key by key, unless they name different `type`s; anything else replaces what it lies over.
    DataNode LaidOver(const DataNode& base) const;

    Kind kind() const;
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsScalar() const { return kind() == Kind::Scalar; }
    bool IsList() const { return kind() == Kind::List; }
    bool IsMap() const { return kind() == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    long long AsInteger() const;
    double AsNumber() const;
    /// A null value reads as an empty list or map.
    std::span<const DataNode> items() const;
    std::span<const Entry> entries() const;

    /// Null when the map lacks the key.
    const DataNode* Find(std::string_view key) const;
    /// Throws when the map lacks the key.
    const DataNode& At(std::string_view key) const;

    std::string_view file() const;
    int line() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Value;
    friend class YamlReader;
    explicit DataNode(std::shared_ptr<const Value> value) : _value(std::move(value)) {}
    std::shared_ptr<Value> NewValueHere(Kind kind) const;

    std::shared_ptr<const Value> _value;
};

struct DataNode::Entry {
    std::string key;
    DataNode value;
};

}  // namespace engine
