#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small table that keeps insertion order. Look-up is linear, and adding or removing moves the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}
    /// The keys must differ.
    explicit OrderedMap(std::vector<Entry> entries) : _entries(std::move(entries)) {}

    /// Null when the key is absent.
    template <class Query>
    const Value* Find(const Query& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Query>
    Value* Find(const Query& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class Query>
    bool Contains(const Query& key) const {
        return Find(key) != nullptr;
    }

    /// Throws when the key is absent.
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the table has no such key");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// Appends a default value when the key is absent.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(key, Value()).second;
    }

    bool Remove(Key key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(_entries, predicate);
    }
    void clear() { _entries.clear(); }

    const std::vector<Entry>& entries() const { return _entries; }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
