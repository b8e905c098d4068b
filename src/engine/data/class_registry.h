#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

/// The classes that design data can name, each with the function that makes one. Filled before main starts.
template <class Factory>
class ClassRegistry {
public:
    static void Add(std::string_view name, const std::type_info& type, Factory create) {
        Instance()._byType.emplace(type, create);
        if (Instance()._byName.emplace(name, create).second) return;
        std::fprintf(stderr, "two classes share the data name '%.*s'\n", static_cast<int>(name.size()), name.data());
        std::abort();
    }

    /// Null for a class that was not added.
    static Factory Find(std::string_view name) { return Lookup(Instance()._byName, name); }
    static Factory Find(const std::type_info& type) { return Lookup(Instance()._byType, std::type_index(type)); }

private:
    static ClassRegistry& Instance() {
        static ClassRegistry registry;
        return registry;
    }

    template <class Key>
    static Factory Lookup(const std::unordered_map<Key, Factory>& table, const Key& key) {
        const auto found = table.find(key);
        return found == table.end() ? nullptr : found->second;
    }

    std::unordered_map<std::string_view, Factory> _byName;
    std::unordered_map<std::type_index, Factory> _byType;
};

}  // namespace engine
