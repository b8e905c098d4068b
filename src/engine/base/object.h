#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

namespace engine {

class Object;

/// Names one Object for as long as it exists, and no other afterwards. Main thread only.
class Handle {
public:
    constexpr Handle() = default;

    bool IsSet() const { return _generation != 0; }
    /// Null when the handle was never set or its object is gone.
    Object* Resolve() const;
    /// Whether Resolve would find the object.
    bool IsAlive() const { return generations[_slot] == _generation; }
    /// True once a set handle has lost its object. An unset handle stands for the process and never expires.
    bool IsExpired() const { return IsSet() && !IsAlive(); }

    /// Unique within the process, and never reused.
    int id() const { return static_cast<int>(_generation); }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    /// The generation that lives in each slot. It lies apart from the objects, so that the many tests of whether an
    /// object still exists read a small table, and in here, so that they cost no call.
    static const uint32_t* generations;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Anything that can be pointed at by a Ref, or own listeners, routines and tweens.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle handle() const { return _handle; }
    /// What error messages call this object.
    virtual std::string DebugName() const;

protected:
    /// Makes every handle read as gone ahead of the destructor.
    void Retire();

private:
    Handle _handle;
};

/// The DebugName of a listener's, routine's or tween's owner, which may be gone or be the process.
std::string DescribeOwner(Handle owner);

[[noreturn]] void ThrowBadReference(const std::type_info& type, bool wasSet);

/// A weak pointer to an Object, or to an interface that an Object implements. Cheap to copy and safe to capture.
/// Converts to true while the object exists; `->` and `*` throw when it does not.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _handle(object ? HandleOf(*object) : Handle()) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _object(other.get()), _handle(other.handle()) {}

    /// True even after the object is gone.
    bool IsSet() const { return _handle.IsSet(); }
    explicit operator bool() const { return _handle.IsAlive(); }

    /// Null when the object does not exist.
    T* get() const { return *this ? _object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowBadReference(typeid(T*), IsSet());
        return _object;
    }

    Handle handle() const { return _handle; }
    bool operator==(const Ref& other) const { return _handle == other._handle; }

private:
    static Handle HandleOf(T& object) {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<const Object&>(object).handle();
        } else {
            return dynamic_cast<const Object&>(object).handle();
        }
    }

    T* _object = nullptr;
    Handle _handle;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return static_cast<size_t>(ref.handle().id()); }
};
