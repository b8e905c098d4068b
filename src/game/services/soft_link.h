#pragma once

#include <functional>

#include "engine/scene/template.h"

namespace nebrix {

/// A screen that is made from its template when first asked for, and then kept. In data: the template.
template <class T>
class HardLink {
public:
    using Initializer = std::function<void(T&)>;

    void Describe(engine::Fields& fields) { fields.Required("prefab", _prefab); }

    /// `initialize` runs only for the call that creates; until it returns, TryGetInstance still gives null.
    T& GetInstance(engine::Node& parent, const Initializer& initialize = {}) {
        if (_instance.IsSet()) return *_instance;
        _instance = _prefab.Instantiate(parent);
        if (initialize) initialize(*_instance);
        _isCreated = true;
        return *_instance;
    }

    /// Never creates.
    T* TryGetInstance() const { return _isCreated ? _instance.get() : nullptr; }

private:
    engine::Template<T> _prefab;
    engine::Ref<T> _instance;
    bool _isCreated = false;
};

/// A HardLink that knows its parent. In data: `{prefab: screens/settings, root: Overlays}`.
template <class T>
class SoftLink {
public:
    void Describe(engine::Fields& fields) {
        _link.Describe(fields);
        fields.Required("root", _root);
    }

    T& GetInstance(const typename HardLink<T>::Initializer& initialize = {}) {
        return _link.GetInstance(*_root, initialize);
    }
    T* TryGetInstance() const { return _link.TryGetInstance(); }

private:
    HardLink<T> _link;
    engine::Ref<engine::Node> _root;
};

}  // namespace nebrix
