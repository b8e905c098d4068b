#pragma once

// How the common types are written in design data. Included by fields.h.

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/ordered_map.h"
#include "engine/data/fields.h"
#include "engine/data/record.h"

namespace engine {

namespace detail {
long long LoadInteger(const DataNode& data, long long min, unsigned long long max);
int LoadEnum(const DataNode& data, const std::vector<EnumEntry>& entries);
void LoadFloats(const DataNode& data, float* values, int count);
void ExpectLength(const DataNode& data, size_t length);
}  // namespace detail

template <>
struct Codec<bool> {
    static void Load(bool& value, const DataNode& data, const LoadContext&) { value = data.AsBool(); }
};

template <std::integral T>
struct Codec<T> {
    static void Load(T& value, const DataNode& data, const LoadContext&) {
        value = static_cast<T>(detail::LoadInteger(data, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

template <std::floating_point T>
struct Codec<T> {
    static void Load(T& value, const DataNode& data, const LoadContext&) { value = static_cast<T>(data.AsNumber()); }
};

template <>
struct Codec<std::string> {
    static void Load(std::string& value, const DataNode& data, const LoadContext&) { value = data.AsText(); }
};

/// Kept unread, for a field that its owner interprets.
template <>
struct Codec<DataNode> {
    static void Load(DataNode& value, const DataNode& data, const LoadContext&) { value = data; }
};

/// By name, in any letter case.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Load(T& value, const DataNode& data, const LoadContext&) {
        value = static_cast<T>(detail::LoadEnum(data, EnumEntries<T>()));
    }
};

/// `[x, y, z]`, or one number for all.
template <int N>
struct Codec<glm::vec<N, float>> {
    static void Load(glm::vec<N, float>& value, const DataNode& data, const LoadContext&) {
        detail::LoadFloats(data, &value.x, N);
    }
};

/// Euler angles `[x, y, z]`, or one number for a turn about the vertical.
template <>
struct Codec<Quat> {
    static void Load(Quat& value, const DataNode& data, const LoadContext&);
};

/// `RRGGBB`, `RRGGBBAA` or a name from the theme's `colors`; `ink/0.5` sets the alpha.
template <>
struct Codec<Color> {
    static void Load(Color& value, const DataNode& data, const LoadContext&);
};

template <class T>
struct Codec<std::optional<T>> {
    static void Load(std::optional<T>& value, const DataNode& data, const LoadContext& context) {
        value.reset();
        if (!data.IsNull()) Codec<T>::Load(value.emplace(), data, context);
    }
    static void Copy(std::optional<T>& copy, const std::optional<T>& original, const Relinker& links) {
        copy.reset();
        if (original) CopyValue(copy.emplace(), *original, links);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Load(std::vector<T>& list, const DataNode& data, const LoadContext& context) {
        list = std::vector<T>(data.items().size());
        for (size_t i = 0; i < list.size(); ++i) Codec<T>::Load(list[i], data.items()[i], context);
    }
    static void Copy(std::vector<T>& copy, const std::vector<T>& original, const Relinker& links) {
        copy = std::vector<T>(original.size());
        for (size_t i = 0; i < copy.size(); ++i) CopyValue(copy[i], original[i], links);
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Load(std::array<T, N>& list, const DataNode& data, const LoadContext& context) {
        detail::ExpectLength(data, N);
        for (size_t i = 0; i < N; ++i) Codec<T>::Load(list[i], data.items()[i], context);
    }
    static void Copy(std::array<T, N>& copy, const std::array<T, N>& original, const Relinker& links) {
        for (size_t i = 0; i < N; ++i) CopyValue(copy[i], original[i], links);
    }
};

/// A map whose keys are texts, numbers or enumerators.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    using Entries = std::vector<typename OrderedMap<Key, Value>::Entry>;

    /// Two texts that read as one key, such as an enumerator in two cases, load into one value.
    static void Load(OrderedMap<Key, Value>& table, const DataNode& data, const LoadContext& context) {
        Entries entries;
        std::unordered_map<Key, size_t> indexOf;
        for (const auto& [key, value] : data.entries()) {
            Key loaded = LoadValue<Key>(value.WithText(key), context);
            const auto [index, isNew] = indexOf.emplace(loaded, entries.size());
            if (isNew) entries.emplace_back(std::move(loaded), Value());
            Codec<Value>::Load(entries[index->second].second, value, context);
        }
        table = OrderedMap<Key, Value>(std::move(entries));
    }
    static void Copy(OrderedMap<Key, Value>& copy, const OrderedMap<Key, Value>& original, const Relinker& links) {
        Entries entries;
        entries.reserve(original.size());
        for (const auto& [key, value] : original) CopyValue(entries.emplace_back(key, Value()).second, value, links);
        copy = OrderedMap<Key, Value>(std::move(entries));
    }
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

/// A struct with a `Describe`, and optionally an `AfterLoad` that throws to refuse the data.
template <Described T>
struct Codec<T> {
    static void Load(T& value, const DataNode& data, const LoadContext& context) {
        Fields fields;
        value.Describe(fields);
        fields.Load(data, context);
        if constexpr (requires { value.AfterLoad(); }) CheckAt(data, [&] { value.AfterLoad(); });
    }
    static void Copy(T& copy, const T& original, const Relinker& links) {
        Fields to;
        Fields from;
        copy.Describe(to);
        const_cast<T&>(original).Describe(from);
        to.CopyFrom(from, links);
    }
};

/// A Record behind either kind of pointer. A copied template gets a record of its own.
template <class Pointer, class T = typename Pointer::element_type>
struct RecordCodec {
    static void Load(Pointer& pointer, const DataNode& data, const LoadContext& context) {
        pointer = data.IsNull() ? nullptr : Adopt(RecordType::Load(data, context, typeid(T), &IsRecordOf<T>));
    }
    static void Copy(Pointer& copy, const Pointer& original, const Relinker& links) {
        copy = original ? Adopt(RecordType::Clone(*original, links)) : nullptr;
    }
    static Pointer Adopt(std::unique_ptr<Record> record) { return Pointer(static_cast<T*>(record.release())); }
};

template <class T>
struct Codec<std::unique_ptr<T>> : RecordCodec<std::unique_ptr<T>> {};
template <class T>
struct Codec<std::shared_ptr<T>> : RecordCodec<std::shared_ptr<T>> {};

}  // namespace engine
