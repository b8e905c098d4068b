#pragma once

#include <functional>
#include <utility>

#include "engine/base/signal.h"

namespace nebrix::refactored {

/// A progress value that is read from storage on first use, at most once, and never if it is written first.
/// It stores nothing itself: whoever changes it saves it through MapsDataLoader.
template <class T>
class LoadedData {
public:
    LoadedData() = default;
    explicit LoadedData(T value) : _value(std::move(value)) {}
    explicit LoadedData(std::function<T()> load) : _loadAction(std::move(load)) {}

    const T& value() const {
        if (_loadAction) _value = std::exchange(_loadAction, nullptr)();
        return _value;
    }
    operator const T&() const { return value(); }

    void SetValue(T value) {
        _loadAction = nullptr;
        _value = std::move(value);
    }

    bool operator==(const LoadedData& other) const { return value() == other.value(); }

private:
    mutable T _value{};
    mutable std::function<T()> _loadAction;
};

/// Announces every write, even of the same value, except the first write to a holder that was made lazy.
template <class T>
class ObservedLoadedData : private LoadedData<T> {
public:
    ObservedLoadedData() = default;
    explicit ObservedLoadedData(T value) : LoadedData<T>(std::move(value)) {}
    explicit ObservedLoadedData(std::function<T()> load) : LoadedData<T>(std::move(load)), _announces(false) {}

    using LoadedData<T>::value;
    using LoadedData<T>::operator const T&;

    void SetValue(T value) {
        LoadedData<T>::SetValue(value);
        if (std::exchange(_announces, true)) onChange.Emit(std::move(value));
    }

    engine::Signal<T> onChange;

private:
    bool _announces = true;
};

}  // namespace nebrix::refactored
