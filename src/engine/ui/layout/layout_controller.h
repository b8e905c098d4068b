#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/layout/measurable.h"

namespace engine {

/// A component that sizes or places rectangles, and only when something that it depends on has changed.
class LayoutController : public Element {
public:
    /// The node's content, or the size that it wants, has changed.
    static void Invalidate(Node& node);
    /// The node's own rectangle has changed.
    static void InvalidateInside(Node& node);
    static void ArrangeAllPending();
    /// How many times any layout has run.
    static int64_t arrangeCount();

protected:
    virtual void Arrange() = 0;
    /// The active children that take part, in sibling order.
    std::vector<RectTransform*> Items() const;

    void OnEnable() override { Invalidate(node()); }
    void OnChildrenChanged() override { Invalidate(node()); }

private:
    void Enqueue();

    bool _pending = false;
};

/// A layout of children whose settings may differ in landscape.
template <class Settings>
class GroupLayout : public LayoutController, public IMeasurable {
public:
    void Describe(Fields& fields) override { _design.Describe(fields); }

    const Settings& settings() const {
        if (!_settings) _settings = _design.ForScreen();
        return *_settings;
    }
    void SetSettings(const Settings& settings) {
        _settings = settings;
        Invalidate(node());
    }

protected:
    void AfterLoad() override { _design.ForLandscape(); }
    void OnCreate() override {
        LayoutController::OnCreate();
        if (_design.Differs()) Screen::onResized().Connect(this, [this] { SetSettings(_design.ForScreen()); });
    }

    Oriented<Settings> _design;

private:
    mutable std::optional<Settings> _settings;
};

}  // namespace engine
