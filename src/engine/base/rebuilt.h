#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// A value built on first use, and built again on the first use after `generation()` has moved on. The old value
/// is kept, for what was made from it may still point into it. Any thread may use it.
template <class T, int (*generation)()>
class Rebuilt {
public:
    T& Get() {
        return Renew([] { return std::make_unique<T>(); });
    }

    template <class Build>
    T& Get(Build build) {
        return Renew([&] { return std::make_unique<T>(build()); });
    }

private:
    template <class Make>
    T& Renew(Make make) {
        const std::lock_guard lock(_mutex);
        if (!_value || _generation != generation()) {
            _generation = generation();
            if (_value) _retired.push_back(std::move(_value));
            _value = make();
        }
        return *_value;
    }

    std::mutex _mutex;
    std::unique_ptr<T> _value;
    std::vector<std::unique_ptr<T>> _retired;
    int _generation = 0;
};

}  // namespace engine
