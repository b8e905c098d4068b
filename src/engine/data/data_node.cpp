/*
 * Parses YAML into trees of DataNodes and answers typed questions about them. YamlReader pulls
 * libyaml's events one by one and builds Values for scalars, lists and maps, stamped with their
 * file and line. A DataNode is a shared pointer to a const Value, and one without a Value reads as
 * null. Asking for the wrong kind throws a DataError that names the place. Merging and other
 * changes build new nodes, because a Value may be shared.
 */
#include "engine/data/data_node.h"

#include <fmt/format.h>
#include <yaml.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/text_format.h"

namespace engine {

// `kind` decides which of `text`, `items` and `entries` holds the content. `file` is one string
// shared by the nodes of a parse, and null for a node derived from an empty DataNode.
struct DataNode::Value {
    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<DataNode> items;
    std::vector<Entry> entries;
};

/// The keys of a map being read, so that each is checked against the earlier ones at a cost that does not grow with
/// them. Most maps are small, and are searched instead.
class KeysSeen {
public:
    /// False when the key is among the earlier ones.
    bool Add(const std::string& key, const std::vector<DataNode::Entry>& earlier) {
        // Up to 15 earlier keys are searched one by one and the set stays empty. The 17th key
        // finds 16 earlier ones, which fill the set; from then on each key adds itself. This needs
        // a call for every key, before it joins `earlier`.
        if (earlier.size() < kSearched) return std::ranges::find(earlier, key, &DataNode::Entry::key) == earlier.end();
        if (_keys.empty()) {
            for (const DataNode::Entry& entry : earlier) _keys.insert(entry.key);
        }
        return _keys.insert(key).second;
    }

private:
    static constexpr size_t kSearched = 16;
    std::unordered_set<std::string> _keys;
};

/// Turns libyaml's events into DataNodes.
class YamlReader {
public:
    YamlReader(std::string_view yaml, std::string_view file, int firstLine)
        : _file(std::make_shared<std::string>(file)), _firstLine(firstLine) {
        yaml_parser_initialize(&_parser);
        // libyaml keeps the pointer instead of copying the text, so `yaml` has to outlive the
        // reader. It does not accept a null pointer, which an empty view may hold.
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(yaml.empty() ? "" : yaml.data()),
                                     yaml.size());
    }
    // The parser and the event own memory that the destructor frees; a copy would free it twice.
    YamlReader(const YamlReader&) = delete;
    ~YamlReader() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    // The events come as stream start, document start, the root value, document end, stream end.
    // An empty file goes straight from stream start to stream end and reads as null.
    DataNode ReadDocument() {
        Advance();  // the start of the stream
        if (Advance() == YAML_STREAM_END_EVENT) return DataNode(NewValue(Kind::Null));
        Advance();
        DataNode root = ReadValue(0);
        Advance();  // the end of the document
        if (Advance() != YAML_STREAM_END_EVENT) Fail(_event.start_mark, "a file holds one document");
        return root;
    }

private:
    using Kind = DataNode::Kind;
    using Value = DataNode::Value;
    // Bounds the recursion of ReadValue. The root has depth 0, so a value at depth 100 is read and
    // one at 101 refused.
    static constexpr int kMaxDepth = 100;

    // Frees the previous event, so whatever is needed from it must be copied out before the next
    // call.
    yaml_event_type_t Advance() {
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) Fail(_parser.problem_mark, _parser.problem);
        return _event.type;
    }

    // Starts with the value's first event current and returns with its last one current, so the
    // caller advances to reach what follows. An alias is handled first, since anything that is
    // neither a scalar nor a list start is read as a map.
    DataNode ReadValue(int depth) {
        if (depth > kMaxDepth) Fail(_event.start_mark, "nested too deeply");
        if (_event.type == YAML_ALIAS_EVENT) return ReadAlias();

        // Copied now, because reading a list or map advances past the event that holds it.
        const std::string anchor = Anchor();
        DataNode node(_event.type == YAML_SCALAR_EVENT           ? ReadScalar()
                      : _event.type == YAML_SEQUENCE_START_EVENT ? ReadList(depth)
                                                                 : ReadMap(depth));
        // Stored once the value is complete, so no value can contain itself through an alias. A
        // later anchor of the same name replaces this one.
        if (!anchor.empty()) _anchors[anchor] = node;
        return node;
    }

    std::string Anchor() const {
        const yaml_char_t* anchor = _event.type == YAML_SCALAR_EVENT           ? _event.data.scalar.anchor
                                    : _event.type == YAML_SEQUENCE_START_EVENT ? _event.data.sequence_start.anchor
                                                                               : _event.data.mapping_start.anchor;
        return anchor ? reinterpret_cast<const char*>(anchor) : "";
    }

    DataNode ReadAlias() const {
        const auto found = _anchors.find(reinterpret_cast<const char*>(_event.data.alias.anchor));
        if (found == _anchors.end()) Fail(_event.start_mark, "this alias has no anchor above it");
        // The alias shares the anchored Value, so its errors name the anchor's line.
        return found->second;
    }

    std::shared_ptr<Value> ReadScalar() const {
        const auto& scalar = _event.data.scalar;
        const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        // Only unquoted text can be null: `null` is, while `"null"` is a text, and so is `Null`.
        const bool isNull = scalar.style == YAML_PLAIN_SCALAR_STYLE && (text.empty() || text == "~" || text == "null");
        auto value = NewValue(isNull ? Kind::Null : Kind::Scalar);
        value->text = text;
        return value;
    }

    std::shared_ptr<Value> ReadList(int depth) {
        auto list = NewValue(Kind::List);
        while (Advance() != YAML_SEQUENCE_END_EVENT) list->items.push_back(ReadValue(depth + 1));
        return list;
    }

    std::shared_ptr<Value> ReadMap(int depth) {
        auto map = NewValue(Kind::Map);
        KeysSeen keys;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            // A key is read like any value; AsText then refuses a null, a list or a map.
            const DataNode key = ReadValue(depth + 1);
            if (!keys.Add(key.AsText(), map->entries)) key.Fail(fmt::format("'{}' is given twice", key.AsText()));
            Advance();
            map->entries.push_back({key.AsText(), ReadValue(depth + 1)});
        }
        return map;
    }

    std::shared_ptr<Value> NewValue(Kind kind) const {
        return std::make_shared<Value>(Value{.kind = kind, .file = _file, .line = LineOf(_event.start_mark)});
    }

    int LineOf(yaml_mark_t mark) const { return static_cast<int>(mark.line) + _firstLine; }

    [[noreturn]] void Fail(yaml_mark_t mark, std::string_view problem) const {
        throw DataError(fmt::format("{}:{}: {}", *_file, LineOf(mark), problem));
    }

    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::shared_ptr<const std::string> _file;
    int _firstLine;
    std::map<std::string, DataNode> _anchors;
};

namespace {

[[noreturn]] void FailExpecting(const DataNode& node, std::string_view wanted) {
    const std::string found = node.IsScalar() ? fmt::format("'{}'", node.AsText())
                              : node.IsList() ? "a list"
                              : node.IsMap()  ? "a map"
                                              : "nothing";
    node.Fail(fmt::format("expected {}, found {}", wanted, found));
}

}  // namespace

DataNode DataNode::Parse(std::string_view yaml, std::string_view file, int firstLine) {
    return YamlReader(yaml, file, firstLine).ReadDocument();
}

std::shared_ptr<DataNode::Value> DataNode::NewValueHere(Kind kind) const {
    return std::make_shared<Value>(Value{.kind = kind, .file = _value ? _value->file : nullptr, .line = line()});
}

DataNode DataNode::WithText(std::string text) const {
    auto value = NewValueHere(Kind::Scalar);
    value->text = std::move(text);
    return DataNode(value);
}

DataNode DataNode::WithItems(std::vector<DataNode> items) const {
    auto value = NewValueHere(Kind::List);
    value->items = std::move(items);
    return DataNode(value);
}

DataNode DataNode::WithEntries(std::vector<Entry> entries) const {
    auto value = NewValueHere(Kind::Map);
    value->entries = std::move(entries);
    return DataNode(value);
}

DataNode::Kind DataNode::kind() const {
    return _value ? _value->kind : Kind::Null;
}

// The reference lasts as long as some node holds this Value. A null is no text and throws.
const std::string& DataNode::AsText() const {
    if (!IsScalar()) FailExpecting(*this, "a text");
    return _value->text;
}

bool DataNode::AsBool() const {
    if (!IsScalar() || (_value->text != "true" && _value->text != "false")) FailExpecting(*this, "true or false");
    return _value->text == "true";
}

long long DataNode::AsInteger() const {
    const auto number = IsScalar() ? ParseInt64(_value->text) : std::nullopt;
    if (!number) FailExpecting(*this, "a whole number");
    return *number;
}

double DataNode::AsNumber() const {
    const auto number = IsScalar() ? ParseDouble(_value->text) : std::nullopt;
    if (!number) FailExpecting(*this, "a number");
    return *number;
}

std::span<const DataNode> DataNode::items() const {
    if (IsNull()) return {};
    if (!IsList()) FailExpecting(*this, "a list");
    return _value->items;
}

std::span<const DataNode::Entry> DataNode::entries() const {
    if (IsNull()) return {};
    if (!IsMap()) FailExpecting(*this, "a map");
    return _value->entries;
}

const DataNode* DataNode::Find(std::string_view key) const {
    for (const Entry& entry : entries()) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

const DataNode& DataNode::At(std::string_view key) const {
    const DataNode* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

DataNode DataNode::Without(std::string_view key) const {
    std::vector<Entry> kept;
    std::ranges::copy_if(entries(), std::back_inserter(kept), [key](const Entry& entry) { return entry.key != key; });
    return WithEntries(std::move(kept));
}

DataNode DataNode::LaidOver(const DataNode& base) const {
    // Where either side is not a map, this node wins whole: a list replaces a list, and an
    // explicit null replaces a map.
    if (!IsMap() || !base.IsMap()) return *this;
    const DataNode* type = Find("type");
    const DataNode* baseType = base.Find("type");
    if (type && baseType && type->AsText() != baseType->AsText()) return *this;

    // Base keys keep their order and new ones follow. `{b: {y: 2}, c: 3}` over `{a: 1, b: {x: 1}}`
    // finds `b` at index 1 and merges it in turn, then appends `c` at 2: `{a: 1, b: {x: 1, y: 2},
    // c: 3}`.
    std::vector<Entry> merged(base.entries().begin(), base.entries().end());
    // The keys are views of the two nodes' own entries, which outlive this.
    std::unordered_map<std::string_view, size_t> indexOf;
    // Taken from `base`, since growing `merged` may move its strings and void views of them.
    for (size_t i = 0; i < merged.size(); ++i) indexOf.emplace(base.entries()[i].key, i);
    for (const Entry& entry : entries()) {
        const auto [old, isNew] = indexOf.emplace(entry.key, merged.size());
        if (isNew) {
            merged.push_back(entry);
        } else {
            merged[old->second].value = entry.value.LaidOver(merged[old->second].value);
        }
    }
    // The merged map reports this node's place, not that of `base`.
    return WithEntries(std::move(merged));
}

std::string_view DataNode::file() const {
    return _value && _value->file ? std::string_view(*_value->file) : "design data";
}

int DataNode::line() const {
    return _value ? _value->line : 0;
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}", file(), line(), problem));
}

}  // namespace engine
