#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/data/data_node.h"

namespace engine {

class Node;

/// What a value may refer to while it is read.
struct LoadContext {
    /// The node whose component is being read; names of other nodes are looked up from here. Null in a catalogue.
    Node* node = nullptr;
};

/// Maps the objects of a tree to those of its copy.
class Relinker {
public:
    void Add(const Object& original, Object& copy) { _pairs.push_back({original.handle().id(), &copy}); }
    /// Call after the last Add.
    void Seal();
    /// Null for an object outside the copied tree.
    Object* CopyOf(Handle original) const;

private:
    std::vector<std::pair<int, Object*>> _pairs;
};

/// How one type is read from design data. codecs.h covers numbers, texts, vectors, colours, enumerations,
/// containers and anything with a `Describe`. For a type with a notation of its own, specialise it:
///     static void Load(T& value, const DataNode& data, const LoadContext& context);
///     static void Copy(T& copy, const T& original, const Relinker& links);   // only if it holds Refs
template <class T>
struct Codec;

template <class T>
void CopyValue(T& copy, const T& original, const Relinker& links) {
    if constexpr (requires { Codec<T>::Copy(copy, original, links); }) {
        Codec<T>::Copy(copy, original, links);
    } else {
        copy = original;
    }
}

template <class T>
T LoadValue(const DataNode& data, const LoadContext& context = {}) {
    T value{};
    Codec<T>::Load(value, data, context);
    return value;
}

/// The list of a type's design data, filled in by its `Describe`. That one list loads the data, checks it, and
/// copies and re-links it with a template; so `Describe` names the same fields every time and does nothing else.
/// Data that is not a map stands for the first field: `Label: UI/Play` is `Label: {term: UI/Play}`.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        void (*load)(void* value, const DataNode&, const LoadContext&);
        void (*copy)(void* copy, const void* original, const Relinker&);
        bool required;
        float min = -kInfinity;
        float max = kInfinity;

        /// Every number in the field must lie within these bounds, both included.
        void Range(float lowest, float highest = kInfinity) { std::tie(min, max) = {lowest, highest}; }
    };

    /// Reads an operation's arguments and returns the call, ready to run.
    using Binder = std::function<std::function<void()>(const DataNode& arguments, const LoadContext&)>;

    Fields() = default;
    /// A list that also looks out for the operation of this name.
    explicit Fields(std::string_view wantedOperation) : _wantedOperation(wantedOperation) {}

    template <class T>
    Field& Required(std::string_view name, T& value) {
        return Add({name, &value, &LoadField<T>, &CopyField<T>, true});
    }

    /// When the data leaves it out, the value stays as the class initialised it.
    template <class T>
    Field& Optional(std::string_view name, T& value) {
        return Add({name, &value, &LoadField<T>, &CopyField<T>, false});
    }

    /// Lets an ActionList call a member function: `fields.Operation("Close", this, &Popup::Close)`.
    template <class Self, class Class, class Result, class... Args>
    void Operation(std::string_view name, Self* self, Result (Class::*method)(Args...)) {
        if (name != _wantedOperation) return;
        _operation = [self, method](const DataNode& data, const LoadContext& context) -> std::function<void()> {
            [[maybe_unused]] const DataNode* next = ExpectArguments(data, sizeof...(Args));
            std::tuple<Self*, std::decay_t<Args>...> call{self, LoadValue<std::decay_t<Args>>(*next++, context)...};
            return [method, call] { std::apply(method, call); };
        };
    }

    /// Reads every field from `data`. Unknown keys and missing required ones throw; `ignoredKey` is passed over.
    void Load(const DataNode& data, const LoadContext& context, std::string_view ignoredKey = {}) const;
    /// `original` is the list of another object of the same type.
    void CopyFrom(const Fields& original, const Relinker& links) const;
    void Clear() { _fields.clear(); }

    /// Empty when `Describe` did not name the wanted operation.
    const Binder& operation() const { return _operation; }

private:
    template <class T>
    static void LoadField(void* value, const DataNode& data, const LoadContext& context) {
        Codec<T>::Load(*static_cast<T*>(value), data, context);
    }
    template <class T>
    static void CopyField(void* copy, const void* original, const Relinker& links) {
        CopyValue(*static_cast<T*>(copy), *static_cast<const T*>(original), links);
    }

    Field& Add(const Field& field);
    static const DataNode* ExpectArguments(const DataNode& list, size_t count);

    std::vector<Field> _fields;
    std::string_view _wantedOperation;
    Binder _operation;
};

/// Runs a check that may throw any exception, and reports it as a fault at the place of `data`.
void CheckAt(const DataNode& data, const std::function<void()>& check);

}  // namespace engine

#include "engine/data/codecs.h"
